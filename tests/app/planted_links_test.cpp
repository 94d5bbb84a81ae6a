// A symbolic link planted at any path the client creates or replaces in its folder
// leaves the link's target untouched: an existing target keeps its bytes, a missing
// one is not created. One row per file, each written by the client's own code.
#include "client/config/character_config.h"
#include "client/config/rconfig.h"
#include "support/config_home.h"
#include "support/temp_dir.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_client_core/timing_trace.h"
#include "tesk_core/files.h"
#include "tesk_socket/certificate_pins.h"
#include "tesk_updater/soundpack_update.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* precious = "someone else's file\n";
constexpr const char* fingerprint =
    "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

struct link_row
{
  const char* name;
  const char* path;   // inside the configuration folder
  // Makes the client write the file; given the configuration folder.
  std::function<void(const std::string&)> write;
};

void PrintTo(const link_row& row, std::ostream* out)
{
  *out << row.name;
}

void save_settings_file(const std::string&)
{
  RConfig::forget_all();
  save_system_config();
}

void save_character_file(const std::string&)
{
  character_config record;
  record.set_name("Bob");
  record.save_config_xml();
}

// An unreadable settings file is kept aside as ".bad" (here taken by the link, so ".bad2").
void keep_unreadable_settings(const std::string& folder)
{
  std::ofstream(folder + "/gloamreach.cfg") << "not settings at all";
  RConfig::forget_all();
  load_system_config();
  RConfig::forget_all();
}

void pin_a_certificate(const std::string& folder)
{
  tesk_certificate_pins pins;
  pins.load((folder + "/server_certificates.txt").c_str());
  pins.add("example.org", 3102, fingerprint);
}

// Writes lines to the debug log in folder, rotating it at size_limit bytes.
void log_lines(const std::string& folder, int lines, long long size_limit)
{
  tesk_client_set_debug_logfile_size_limit(size_limit);
  tesk_client_set_debug_logfile_name((folder + "/ruvane_log.txt").c_str());
  for (int i = 0; i < lines; i++)
    tesk_log_admitted("line %d of the debug log\n", i);
  if (tesk_client_is_debug_logfile_open())
    tesk_client_debug_logfile_close();
  tesk_client_set_debug_logfile_name(nullptr);
  tesk_client_set_debug_logfile_size_limit(tesk_debug_log_size_limit);
}

void log_a_message(const std::string& folder)
{
  log_lines(folder, 1, tesk_debug_log_size_limit);
}

void rotate_the_log(const std::string& folder)
{
  log_lines(folder, 100, 1000);
}

void lock_the_sound_pack(const std::string& folder)
{
  fs::create_directories(folder + "/soundpack");
  tesk_release_file_lock(tesk_try_get_file_lock((folder + "/soundpack/" + tesk_soundpack_lock_name).c_str()));
}

void trace_an_event(const std::string& folder)
{
  setenv("RUVANE_TRACE", (folder + "/trace.txt").c_str(), 1);
  tesk_trace_start_from_environment();
  tesk_trace("event", 1);
  tesk_trace_stop();
  unsetenv("RUVANE_TRACE");
}

void probe_the_folder(const std::string& folder)
{
  tesk_client_verify_config_directory_path(folder.c_str());
}

const link_row link_rows[] = {
    {"SettingsFile", "gloamreach.cfg", save_settings_file},
    {"CharacterFile", "char_configs/Bob.cfg", save_character_file},
    {"CharacterFolder", "char_configs", save_character_file},
    {"SettingsBackup", "gloamreach.cfg.bad", keep_unreadable_settings},
    {"CertificatePins", "server_certificates.txt", pin_a_certificate},
    {"DebugLog", "ruvane_log.txt", log_a_message},
    {"RotatedDebugLog", "ruvane_log.txt.1", rotate_the_log},
    {"SoundPackLock", "soundpack/download.lck", lock_the_sound_pack},
    {"TimingTrace", "trace.txt", trace_an_event},
    {"WriteProbe", "xx-rw-test.qqq", probe_the_folder},
};

class PlantedLink : public testing::TestWithParam<link_row>
{
protected:
  void SetUp() override { ASSERT_FALSE(home_.config_dir().empty()); }
  void TearDown() override { RConfig::forget_all(); }

  // Plants a link at the row's path to target; a folder row gets a folder target.
  void plant(const std::string& target)
  {
    std::string at = home_.config_dir() + "/" + GetParam().path;
    fs::create_directories(fs::path(at).parent_path());
    fs::create_symlink(target, at);
  }
  bool folder_row() const { return std::string(GetParam().path) == "char_configs"; }

  config_home home_;
  temp_dir outside_;   // where the links point
};

TEST_P(PlantedLink, LeavesAnExistingTargetAsItWas)
{
  std::string target = outside_.path() + "/target";
  if (folder_row())
    fs::create_directory(target);
  else
    outside_.write_file("target", precious);
  plant(target);
  GetParam().write(home_.config_dir());
  if (folder_row())
    EXPECT_TRUE(fs::is_empty(target)) << "files were written into the folder a link named";
  else
    EXPECT_EQ(precious, outside_.read_file("target"));
}

TEST_P(PlantedLink, DoesNotCreateAMissingTarget)
{
  std::string target = outside_.path() + "/missing";
  plant(target);
  GetParam().write(home_.config_dir());
  EXPECT_FALSE(fs::exists(target)) << "the client created the file a dangling link named";
}

INSTANTIATE_TEST_SUITE_P(Rows, PlantedLink, testing::ValuesIn(link_rows),
                         [](const testing::TestParamInfo<link_row>& info) { return std::string(info.param.name); });

}  // namespace
