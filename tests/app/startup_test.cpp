// Start-up without a folder of the user's own: the client runs, says once why nothing
// will be saved, and writes nothing anywhere (no fallback folder, no log file, no
// settings, no pins, no sound pack).
#include "client/app/startup_files.h"
#include "client/config/rconfig.h"
#include "support/child_process.h"
#include "support/frame_session.h"
#include "support/temp_dir.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int start_limit_ms = 60000;   // a sanitized client starting on a busy machine
constexpr const char* log_line = "Giving up, nothing will be saved";
constexpr const char* player_line = "Nothing will be saved this session";
constexpr const char* save_failed_line = "could not be saved";

int count_of(const std::string& text, const std::string& part)
{
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    count++;
  return count;
}

// Every file and folder below root, relative to it.
std::vector<std::string> tree(const std::string& root)
{
  std::vector<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    out.push_back(fs::relative(entry.path(), root).string());
  std::sort(out.begin(), out.end());
  return out;
}

// Standard output into a file while it lives (the debug log writes there without a folder).
class stdout_capture
{
public:
  stdout_capture()
  {
    fflush(stdout);
    saved_ = dup(1);
    int fd = open((dir_.path() + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    close(fd);
  }
  ~stdout_capture() { restore(); }
  void restore()
  {
    if (saved_ < 0)
      return;
    fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    saved_ = -1;
  }
  std::string text() const { return dir_.read_file("stdout.txt"); }

private:
  temp_dir dir_;
  int saved_ = -1;
};

}  // namespace

// The real program, with HOME unset: it used to fall back to ".Gloamreach" in the
// working directory, then "/tmp/Gloamreach".
TEST(Startup, UnsetHomeRunsAndMakesNoFolderAnywhere)
{
  temp_dir dir;
  const bool tmp_folder_existed = fs::exists("/tmp/Gloamreach");
  child_process client({"/bin/sh", "-c",
                        "cd " + dir.path() + " && exec env -u HOME XDG_CONFIG_HOME=" + dir.path() +
                            "/xdg RUVANE_SERVER=127.0.0.1:9 RUVANE_WEB=127.0.0.1:9 " RUVANE_BINARY_DIR "/ruvane"});
  ASSERT_TRUE(client.started());
  std::string output = client.read_until("BOOT START", start_limit_ms);
  EXPECT_EQ(-1, client.wait_for_exit(500)) << "the client ended instead of running:\n" << output;
  client.stop();
  EXPECT_EQ(1, count_of(output, log_line)) << output;
  EXPECT_NE(std::string::npos, output.find("HOME environment variable is not set")) << output;
  EXPECT_TRUE(tree(dir.path()).empty()) << "something was written in the working directory";
  if (!tmp_folder_existed) {
    EXPECT_FALSE(fs::exists("/tmp/Gloamreach"));
  }
}

// The frame with a folder another user could change: the player reads why once, saving
// stays silent (no "disk full" message at every save) and nothing is written.
TEST(Startup, WithoutAUsableFolderThePlayerIsToldOnceAndNothingIsWritten)
{
  frame_session session;
  temp_dir home;
  fs::create_directories(home.path() + "/.config/Gloamreach");
  fs::permissions(home.path() + "/.config/Gloamreach", fs::perms::all);
  setenv("HOME", home.path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  if (tesk_client_is_debug_logfile_open())
    tesk_client_debug_logfile_close();
  tesk_client_set_debug_logfile_name(nullptr);
  const std::vector<std::string> before = tree(home.path());

  stdout_capture log;
  ASSERT_EQ(0, tesk_startup_files("Gloamreach"));
  ASSERT_EQ(1, session.open_frame());
  tesk_startup_tell_player_about_files(*session.frame);
  EXPECT_TRUE(session.pump_until_output(player_line));
  RConfig::SetAutomapSize(33);
  for (int save = 0; save < 3; save++)
    EXPECT_EQ(0, session.frame->save_settings());
  session.pump_until([] { return false; }, 200);
  std::string shown = session.output();
  session.close();
  tesk_client_debug_logfile_close();
  log.restore();

  EXPECT_EQ(1, count_of(shown, player_line)) << shown;
  EXPECT_NE(std::string::npos, shown.find(home.path() + "/.config/Gloamreach' can be changed by other users")) << shown;
  EXPECT_EQ(0, count_of(shown, save_failed_line)) << shown;
  std::string logged = log.text();
  EXPECT_EQ(1, count_of(logged, log_line)) << logged;
  EXPECT_EQ(before, tree(home.path()));
}
