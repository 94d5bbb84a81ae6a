#include "audio/audio_fixture.h"
#include "client/audio/output/audio_output.h"
#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/poll_until.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Counts the frames the device took from it; plays silence for a while.
class counting_sound : public tesk_audio_object
{
public:
  explicit counting_sound(int frames, int* fetched) : frames_(frames), fetched_(fetched) { add_global(this); }
  int fetch_data(short* left, short* right) override
  {
    *left = *right = 0;
    (*fetched_)++;
    return frames_-- > 1;
  }

private:
  int frames_;
  int* fetched_;
};

// Standard error into a file for the duration of one call.
class stderr_capture
{
public:
  stderr_capture()
  {
    saved_ = dup(2);
    int fd = open((dir_.path() + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~stderr_capture() { restore(); }
  std::string text()
  {
    restore();
    return dir_.read_file("stderr");
  }

private:
  void restore()
  {
    if (saved_ < 0)
      return;
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  temp_dir dir_;
  int saved_ = -1;
};

// The sound server the client would talk to, by a name no other test shares.
std::string private_jack_name(const char* what)
{
  return std::string("ruvane-") + what + "-" + std::to_string(getpid());
}

class AudioOutput : public audio_globals
{
protected:
  void TearDown() override
  {
    if (tesk_audio_object::global_audio_enabled)
      stop_audio();
    release_audio();
    reset();
    unsetenv("JACK_DEFAULT_SERVER");
    unsetenv("JACK_NO_START_SERVER");
  }
};

TEST_F(AudioOutput, WithoutADeviceStartFailsQuietlyAndLeavesAudioOff)
{
  setenv("JACK_DEFAULT_SERVER", private_jack_name("absent").c_str(), 1);
  setenv("JACK_NO_START_SERVER", "1", 1);
  for (int round = 0; round < 2; round++) {
    log_capture log;
    stderr_capture err;
    int wall_left = 0;
    EXPECT_EQ(0, start_audio());
    std::string chatter = err.text();
    EXPECT_EQ("", chatter);
    EXPECT_EQ(0, tesk_audio_object::global_audio_enabled);
    EXPECT_EQ(0, tesk_audio_object::global_audio_starting);
    EXPECT_TRUE(log.contains("Error in start_audio_internal")) << log.text();
    // Nothing accumulates while off.
    new counting_sound(100, &wall_left);
    EXPECT_EQ(0, playing());
  }
}

TEST_F(AudioOutput, StopWhileOffOnlyLogs)
{
  log_capture log;
  stop_audio();
  EXPECT_TRUE(log.contains("Error in stop_audio(), audio not enabled."));
}

// Held while a test runs its own sound server. Servers started together by parallel
// test programs race to create the sound server's shared registry on a fresh machine,
// and the loser's clients then find no device.
class jack_server_lock
{
public:
  jack_server_lock() : fd_(open("/tmp/ruvane-test-jackd.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666))
  {
    if (fd_ >= 0)
      flock(fd_, LOCK_EX);
  }
  ~jack_server_lock()
  {
    if (fd_ >= 0)
      close(fd_);
  }
  jack_server_lock(const jack_server_lock&) = delete;
  jack_server_lock& operator=(const jack_server_lock&) = delete;

private:
  int fd_;
};

// A paced dummy device: jackd's dummy driver takes frames at 44100 per second.
class JackDevice : public AudioOutput
{
protected:
  void SetUp() override
  {
    reset();
    if (access("/usr/bin/jackd", X_OK) != 0)
      GTEST_SKIP() << "jackd is not installed (scripts/deps test)";
    lock.reset(new jack_server_lock);
    name = private_jack_name("dummy");
    jackd.reset(new child_process(
      {"jackd", "-n", name, "--no-realtime", "-d", "dummy", "-r", "44100", "-p", "512"}));
    std::string waited = child_process::run({"jack_wait", "-s", name, "-w", "-t", "5"});
    if (waited.find("running") == std::string::npos)
      GTEST_SKIP() << "jackd did not start: " << waited << jackd->read_until("", 200);
    setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
  }
  void TearDown() override
  {
    AudioOutput::TearDown();
    jackd.reset();
    lock.reset();
  }

  std::unique_ptr<jack_server_lock> lock;
  std::string name;
  std::unique_ptr<child_process> jackd;
};

TEST_F(JackDevice, FramesFlowFromTheMixerToTheDeviceUntilStopped)
{
  log_capture log;
  ASSERT_EQ(1, start_audio()) << log.text();
  EXPECT_EQ(1, tesk_audio_object::global_audio_enabled);
  int fetched = 0;
  long long before = tesk_audio_frames_played();
  new counting_sound(4410, &fetched);
  // A tenth of a second of sound is taken and the finished object is handed back.
  ASSERT_TRUE(poll_until([] {}, [] { return tesk_audio_object::global_audio_play_list == nullptr; }, 5000, 10))
    << log.text();
  EXPECT_EQ(4410, fetched);
  EXPECT_GE(tesk_audio_frames_played() - before, 4410);
  EXPECT_EQ(0, tesk_audio_object::global_audio_starting);
  EXPECT_EQ(0, start_audio());
  EXPECT_TRUE(log.contains("Error in start_audio(), audio already enabled."));

  stop_audio();
  EXPECT_EQ(0, tesk_audio_object::global_audio_enabled);
  EXPECT_EQ(nullptr, tesk_audio_object::global_audio_delete_list);
  long long stopped_at = tesk_audio_frames_played();
  usleep(100000);
  EXPECT_EQ(stopped_at, tesk_audio_frames_played());

  // Toggling again starts a fresh stream.
  ASSERT_EQ(1, start_audio()) << log.text();
  EXPECT_TRUE(poll_until([] {}, [&] { return tesk_audio_frames_played() > stopped_at + 2048; }, 5000, 10));
  stop_audio();
}

TEST_F(JackDevice, SecondStartBeforeTheFirstBufferIsRefused)
{
  log_capture log;
  ASSERT_EQ(1, start_audio()) << log.text();
  // The first buffer may already have been produced on a fast machine.
  int again = start_audio();
  EXPECT_EQ(0, again);
  EXPECT_TRUE(log.contains("startup already in progress") || log.contains("audio already enabled")) << log.text();
  stop_audio();
}

}  // namespace
