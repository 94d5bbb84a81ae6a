#include "client/audio/output/audio_output.h"

#include "client/audio/audio_object.h"
#include "tesk_client_core/debug_log.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <portaudio.h>

#include <atomic>
#include <cstdarg>

namespace {

PaStream* audio_stream = nullptr;
std::atomic<long long> frames_played{0};

// The sound libraries report every probe of every device on stderr; our own
// messages about audio go to the debug log instead.
void quiet_alsa(const char*, int, const char*, int, const char*, ...)
{
}

void quiet_jack(const char*)
{
}

void silence_backends()
{
  static int done = 0;
  if (done)
    return;
  done = 1;
  snd_lib_error_set_handler(quiet_alsa);
  jack_set_error_function(quiet_jack);
  jack_set_info_function(quiet_jack);
}

void log_pa_error(const char* function, const char* what, PaError code)
{
  tesk_log(TESK_LOG_ERROR, "Error in %s(), '%s' - err code %d '%s'.\n", function, what, (int)code,
           Pa_GetErrorText(code));
}

int pa_callback(const void* input, void* output, unsigned long frame_count, const PaStreamCallbackTimeInfo* time_info,
                PaStreamCallbackFlags status_flags, void* user_data)
{
  return patestCallback(input, output, frame_count, time_info, status_flags, user_data);
}

int open_and_start()
{
  PaError err = Pa_Initialize();
  if (err != paNoError) {
    log_pa_error("start_audio_internal", "unable to initialize", err);
    return 0;
  }
  PaStreamParameters parameters;
  parameters.device = Pa_GetDefaultOutputDevice();
  if (parameters.device == paNoDevice) {
    tesk_log(TESK_LOG_ERROR, "Error in %s() - %s.\n", "start_audio_internal", "no device available");
    return 0;
  }
  const PaDeviceInfo* info = Pa_GetDeviceInfo(parameters.device);
  if (!info) {
    tesk_log(TESK_LOG_ERROR, "Error in %s() - %s.\n", "start_audio_internal", "bad device index");
    return 0;
  }
  parameters.channelCount = tesk_audio_channels;
  parameters.sampleFormat = paInt16;
  parameters.suggestedLatency = info->defaultLowOutputLatency;
  parameters.hostApiSpecificStreamInfo = nullptr;
  tesk_log(TESK_LOG_DEBUG, "Requested output latency = %.4f seconds.\n", parameters.suggestedLatency);
  tesk_log(TESK_LOG_DEBUG, "%d frames per buffer.\n", tesk_audio_frames_per_buffer);
  err = Pa_OpenStream(&audio_stream, nullptr, &parameters, tesk_audio_rate, tesk_audio_frames_per_buffer,
                      tesk_audio_stream_flags, pa_callback, nullptr);
  if (err != paNoError) {
    audio_stream = nullptr;
    log_pa_error("start_audio_internal", "unable to open stream", err);
    return 0;
  }
  err = Pa_StartStream(audio_stream);
  if (err != paNoError) {
    log_pa_error("start_audio_internal", "unable to start stream", err);
    Pa_CloseStream(audio_stream);
    audio_stream = nullptr;
    return 0;
  }
  return 1;
}

}  // namespace

int start_audio()
{
  if (tesk_audio_object::global_audio_starting) {
    tesk_log(TESK_LOG_DEBUG, "Error in start_audio(), startup already in progress.\n");
    return 0;
  }
  if (tesk_audio_object::global_audio_enabled) {
    tesk_log(TESK_LOG_DEBUG, "Error in start_audio(), audio already enabled.\n");
    return 0;
  }
  tesk_audio_object::clear_queues();
  tesk_audio_object::global_audio_enabled = 1;
  silence_backends();
  if (open_and_start()) {
    tesk_audio_object::global_audio_starting = 1;
    return 1;
  }
  Pa_Terminate();
  tesk_audio_object::global_audio_starting = 0;
  tesk_audio_object::global_audio_enabled = 0;
  audio_stream = nullptr;
  tesk_audio_object::clear_queues();
  return 0;
}

void stop_audio()
{
  if (!tesk_audio_object::global_audio_enabled) {
    tesk_log(TESK_LOG_DEBUG, "Error in stop_audio(), audio not enabled.\n");
    return;
  }
  tesk_audio_object::global_audio_enabled = 0;
  release_audio();
  tesk_audio_object::clear_queues();
}

void release_audio()
{
  if (!audio_stream)
    return;
  PaError err = Pa_StopStream(audio_stream);
  if (err != paNoError)
    log_pa_error("release_audio", "unable to stop stream", err);
  err = Pa_CloseStream(audio_stream);
  if (err != paNoError)
    log_pa_error("release_audio", "unable to close stream", err);
  audio_stream = nullptr;
  // Every start initialised the library once; ending here keeps repeated toggles from leaking.
  Pa_Terminate();
  tesk_audio_object::global_audio_starting = 0;
}

long long tesk_audio_frames_played()
{
  return frames_played;
}

int patestCallback(const void*, void* output, unsigned long frame_count, const void*, unsigned long, void*)
{
  short* out = (short*)output;
  for (unsigned long i = 0; i < frame_count; i++) {
    tesk_audio_object::fetch_channel_data(out, out + 1);
    out += 2;
  }
  frames_played += (long long)frame_count;
  tesk_audio_object::global_audio_starting = 0;
  return tesk_audio_object::global_audio_enabled ? paContinue : paComplete;
}
