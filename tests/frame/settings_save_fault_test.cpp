// Saving the settings while every write fails, as on a full disk: the settings
// file on disk stays whole, the player reads one clear message (not one per save),
// and the next save once there is room again works and says so.
#include "client/output/main_output_window.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/main_frame.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string read_whole(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

size_t count_of(const std::string& text, const std::string& part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    count++;
  return count;
}

class SettingsSaveFault : public main_frame_test
{
protected:
  std::string output() const { return frame->main_output->text_control->view.lines().all_text(); }
  std::string system_file() const { return config_dir() + "/gloamreach.cfg"; }
};

const char* const failed_message = "Your settings could not be saved (is the disk full?).";
const char* const saved_again = "Your settings were saved again.";

}  // namespace

TEST_F(SettingsSaveFault, FullDiskKeepsTheFileAndTellsThePlayerOnce)
{
  ASSERT_EQ(1, frame->save_settings());
  std::string before = read_whole(system_file());
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(0u, count_of(output(), failed_message));

  log_capture log;
  for (rlim_t limit : {(rlim_t)0, (rlim_t)10, (rlim_t)(before.size() / 2), (rlim_t)0}) {
    SCOPED_TRACE(limit);
    int saved;
    {
      file_size_limit full(limit);
      saved = frame->save_settings();
    }
    EXPECT_EQ(0, saved);
    EXPECT_EQ(before, read_whole(system_file())) << "a failed save damaged the settings file";
  }
  EXPECT_EQ(1u, count_of(output(), failed_message)) << output();
  EXPECT_TRUE(log.contains("unable to write to system config file"));
  for (const auto& entry : fs::directory_iterator(config_dir()))
    EXPECT_TRUE(entry.path().filename() == "gloamreach.cfg" || entry.is_directory()) << entry.path();

  ASSERT_EQ(1, frame->save_settings());
  EXPECT_EQ(1u, count_of(output(), saved_again)) << output();
  ASSERT_EQ(1, frame->save_settings());
  EXPECT_EQ(1u, count_of(output(), saved_again)) << "the recovery is told once";
  EXPECT_EQ(1u, count_of(output(), failed_message));
}
