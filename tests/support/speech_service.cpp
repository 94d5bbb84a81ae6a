#include "support/speech_service.h"

#include "support/poll_until.h"

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* module_dir = "/usr/lib/speech-dispatcher-modules";

int socket_answers(const std::string& path)
{
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0)
    return 0;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  int ok = connect(fd, (sockaddr*)&address, sizeof address) == 0;
  close(fd);
  return ok;
}

}  // namespace

int speech_service::installed()
{
  struct stat st;
  return system("command -v speech-dispatcher >/dev/null 2>&1") == 0 &&
         stat((std::string(module_dir) + "/sd_generic").c_str(), &st) == 0;
}

speech_service::speech_service(int speak_ms)
{
  const std::string& d = dir_.path();
  socket_ = d + "/speechd.sock";
  // The service opens an audio method at start even when no module plays sound; ALSA's
  // null device is there on every machine.
  dir_.write_file("conf/speechd.conf",
                  "LogLevel 4\nLogDir \"" + d + "\"\n"
                  "AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                  "AddModule \"recorder\" \"sd_generic\" \"recorder.conf\"\n"
                  "DefaultModule recorder\n");
  char seconds[32];
  snprintf(seconds, sizeof seconds, "%d.%03d", speak_ms / 1000, speak_ms % 1000);
  dir_.write_file("conf/modules/recorder.conf",
                  "GenericExecuteSynth \"printf '%s|%s|%s\\\\n' \\'$DATA\\' $RATE $VOICE >> " + d +
                      "/spoken.txt; sleep " + seconds + "\"\n"
                      "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                      "AddVoice \"en\" \"MALE1\" \"alpha\"\n"
                      "AddVoice \"en\" \"FEMALE1\" \"beta\"\n"
                      "DefaultVoice \"alpha\"\n"
                      "GenericRateAdd 0\nGenericRateMultiply 100\nGenericRateForceInteger 1\n");
  const char* old = getenv("SPEECHD_ADDRESS");
  had_address_ = old != nullptr;
  old_address_ = old ? old : "";
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_).c_str(), 1);
  if (!installed())
    return;
  process_ = std::make_unique<child_process>(std::vector<std::string>{
      program, "-s", "-t", "0", "-C", d + "/conf", "-m", module_dir, "-c", "unix_socket", "-S", socket_, "-P",
      d + "/speechd.pid", "-L", d});
  running_ = poll_until([] {}, [this] { return socket_answers(socket_) != 0; }, start_limit_ms, 20) ? 1 : 0;
}

void speech_service::end()
{
  if (paused_)
    resume();
  if (process_)
    process_->stop();
  running_ = 0;
}

speech_service::~speech_service()
{
  end();
  if (had_address_)
    setenv("SPEECHD_ADDRESS", old_address_.c_str(), 1);
  else
    unsetenv("SPEECHD_ADDRESS");
}

std::vector<std::string> speech_service::spoken() const
{
  std::vector<std::string> lines;
  std::istringstream in(dir_.read_file("spoken.txt"));
  std::string line;
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

int speech_service::service_pid() const
{
  // The pid file names the service itself, whatever the child started.
  return atoi(dir_.read_file("speechd.pid").c_str());
}

int speech_service::pause()
{
  const int pid = running_ ? service_pid() : 0;
  if (pid <= 0 || kill(pid, SIGSTOP) != 0)
    return 0;
  paused_ = 1;
  return 1;
}

int speech_service::resume()
{
  const int pid = service_pid();
  if (pid <= 0 || kill(pid, SIGCONT) != 0)
    return 0;
  paused_ = 0;
  return 1;
}

std::string speech_service::log() const
{
  return dir_.read_file("speech-dispatcher.log");
}
