// Character names of any length get a file name the file system takes: a name whose
// encoding would pass the limit is cut and ends in a digest of the whole name.
#include "client/config/character_file_name.h"
#include "client/config/rconfig.h"
#include "support/settings_store.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_core/buffer.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string stem_of(const std::string& name)
{
  Buffer stem;
  character_config_file_stem(name.c_str(), stem);
  return stem.text();
}

struct stem_row
{
  const char* name;
  std::string character_name;
  std::string stem;   // expected; empty: cut (checked by shape)
};

void PrintTo(const stem_row& row, std::ostream* out)
{
  *out << row.name;
}

class CharacterFileStem : public testing::TestWithParam<stem_row>
{
};

// Stems that fit are the encoding files were always saved under; longer ones are
// cut to the limit, keep a readable start (never half a "%XX") and end in "~" and
// 32 hexadecimal digits.
TEST_P(CharacterFileStem, FitsTheLimit)
{
  const stem_row& row = GetParam();
  std::string stem = stem_of(row.character_name);
  EXPECT_LE((int)stem.size(), character_file_stem_max);
  if (!row.stem.empty()) {
    EXPECT_EQ(row.stem, stem);
    return;
  }
  size_t tilde = stem.find('~');
  ASSERT_NE(std::string::npos, tilde) << stem;
  EXPECT_EQ(character_file_digest_digits, (int)(stem.size() - tilde - 1));
  EXPECT_EQ(std::string::npos, stem.find_first_not_of("0123456789abcdef", tilde + 1)) << stem;
  std::string kept = stem.substr(0, tilde);
  size_t percent = kept.rfind('%');
  EXPECT_TRUE(percent == std::string::npos || percent + 3 <= kept.size()) << "cut inside an escape: " << kept;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CharacterFileStem,
    testing::Values(stem_row{"Bob", "Bob", "Bob"},
                    stem_row{"Letters240", std::string(240, 'a'), std::string(240, 'a')},
                    stem_row{"Symbols80", std::string(80, '&'), [] {
                               std::string s;
                               for (int i = 0; i < 80; i++)
                                 s += "%26";
                               return s;
                             }()},
                    stem_row{"Letters241", std::string(241, 'a'), ""},
                    stem_row{"Symbols81", std::string(81, '&'), ""},
                    stem_row{"Symbols300", std::string(300, '&'), ""},
                    stem_row{"Letters300", std::string(300, 'x'), ""},
                    stem_row{"MixedEscapesAtTheCut", std::string(100, 'a') + std::string(200, ' '), ""},
                    stem_row{"Letters9999", std::string(9999, 'q'), ""}),
    [](const testing::TestParamInfo<stem_row>& info) { return std::string(info.param.name); });

class LongCharacterNames : public settings_store_test
{
protected:
  // Ends this run and starts the next one from the files.
  void restart()
  {
    RConfig::forget_all();
    load_system_config();
    RConfig::set_listener(&listener);
  }
};

// A 300-character name saves and loads again; two that differ only at the end keep
// files of their own.
TEST_F(LongCharacterNames, SaveAndReloadEachUnderItsOwnFile)
{
  const std::string common(299, '*');
  const std::string names[] = {common + "A", common + "B", std::string(300, 'w')};
  for (size_t i = 0; i < 3; i++) {
    RConfig::UseConfig(names[i].c_str());
    RConfig::SetAutomapSize(20 + (int)i);
  }
  ASSERT_EQ(1, save_system_config());
  int files = 0;
  for (const auto& entry : fs::directory_iterator(std::string(tesk_client_get_config_directory_path()) + "/char_configs")) {
    files++;
    EXPECT_LE(entry.path().filename().string().size(), 255u);
  }
  EXPECT_EQ(3, files);

  restart();
  for (size_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    ASSERT_NE(nullptr, RConfig::Instance()->get_or_load(names[i].c_str()));
    RConfig::UseConfig(names[i].c_str());
    EXPECT_EQ(20 + (int)i, RConfig::GetAutomapSize());
  }
}

}  // namespace
