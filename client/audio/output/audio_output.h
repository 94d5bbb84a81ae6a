#pragma once
// The audio output: one 16-bit stereo stream at 44100 frames per second on the
// default output device, fed frame by frame from the mixer on the device's thread.

constexpr int tesk_audio_frames_per_buffer = 1024;
constexpr unsigned long tesk_audio_stream_flags = 3;   // no clipping, no dithering

// Starts the stream; 1 when it runs, 0 (audio off, library released) otherwise.
int start_audio();
// Ends the stream and destroys every playing sound.
void stop_audio();
// Stops and closes the stream and releases the library; nothing without a stream.
void release_audio();
// Frames the device has taken since the process started (for checks that sound flows).
long long tesk_audio_frames_played();

// The stream callback: mixes frame_count stereo frames into output.
int patestCallback(const void* input, void* output, unsigned long frame_count, const void* time_info,
                   unsigned long status_flags, void* user_data);
