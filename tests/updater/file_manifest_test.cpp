#include "support/temp_dir.h"
#include "tesk_core/files.h"
#include "tesk_updater/file_manifest.h"
#include "tesk_updater/manifest_name.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct parse_case
{
  const char* name;
  std::string line;
  int result;
  bool entry;
  std::string hash;
  int size;
  std::string file;
};

void PrintTo(const parse_case& c, std::ostream* out)
{
  *out << c.name;
}

const std::vector<parse_case> parse_cases = {
  {"name_with_space", "0123456789 12 sounds/rain drop.ogg", 1, true, "0123456789", 12, "sounds/rain drop.ogg"},
  {"capitals_after_ten_digits", "0123456789ABCDEF 5 x", 1, true, "0123456789ABCDEF", 5, "x"},
  {"leading_blanks_and_wide_size", " \t0123456789abcdef0123      300 a/b.ogg", 1, true, "0123456789abcdef0123", 300,
   "a/b.ogg"},
  {"comment_after_spaces", "   # anything 1 2 3", 1, false, "", 0, ""},
  {"empty", "", 1, false, "", 0, ""},
  {"nine_digit_hash", "012345678 12 x", 0, false, "", 0, ""},
  {"upper_case_hash", "ABCDEF0123 1 x", 0, false, "", 0, ""},
  {"control_byte_in_hash", "0123456789\x01 1 x", 0, false, "", 0, ""},
  {"missing_size", "0123456789abcdef", 0, false, "", 0, ""},
  {"size_not_a_number", "0123456789 12a x", 0, false, "", 0, ""},
  {"negative_size", "0123456789 -1 x", 0, false, "", 0, ""},
  {"size_beyond_int", "0123456789 2147483648 x", 0, false, "", 0, ""},
  {"missing_name", "0123456789 12   ", 0, false, "", 0, ""},
  {"name_too_long", "0123456789 1 " + std::string(mzu_max_name_length + 1, 'n'), 0, false, "", 0, ""},
};

class ManifestLine : public testing::TestWithParam<parse_case>
{
};

TEST_P(ManifestLine, Parses)
{
  const parse_case& c = GetParam();
  mzu_file_manifest_entry* raw = nullptr;
  EXPECT_EQ(c.result, parse_manifest_entry("test", c.line.c_str(), &raw));
  std::unique_ptr<mzu_file_manifest_entry> entry(raw);
  ASSERT_EQ(c.entry, entry != nullptr);
  if (entry) {
    EXPECT_EQ(c.hash, entry->hash);
    EXPECT_EQ(c.size, entry->size);
    EXPECT_EQ(c.file, entry->name);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ManifestLine, testing::ValuesIn(parse_cases),
                         [](const testing::TestParamInfo<parse_case>& info) { return info.param.name; });

TEST(FileManifest, SaveAndLoadRoundTrip)
{
  temp_dir dir;
  std::string path = dir.path() + "/update_manifest.lst";
  mzu_file_manifest saved;
  mzu_file_manifest_entry a("a.ogg", "0123456789abcdef0123456789", 10);
  mzu_file_manifest_entry b("dir/b c.ogg", "0123456789abcdef0123", 2000000);
  mzu_file_manifest_entry short_hash("short.ogg", "0123456789ab", 3);
  saved.update_entry(&a);
  saved.update_entry(&b);
  saved.update_entry(&short_hash);
  ASSERT_EQ(1, saved.save_file(path.c_str()));
  std::string text = dir.read_file("update_manifest.lst");
  EXPECT_EQ(0u, text.find("# This is an automatically generated file - do not modify\n"));
  EXPECT_NE(std::string::npos, text.find("\n0123456789ab          3 short.ogg\n"));
  EXPECT_FALSE(tesk_filename_is_regular_file((path + mzu_manifest_save_suffix).c_str()));

  mzu_file_manifest loaded;
  EXPECT_EQ(3, loaded.load_file(path.c_str()));
  ASSERT_NE(nullptr, loaded.get("dir/b c.ogg"));
  EXPECT_EQ(2000000, loaded.get("dir/b c.ogg")->size);
  EXPECT_EQ("0123456789abcdef0123456789", loaded.get("a.ogg")->hash);
}

TEST(FileManifest, BadLineStopsTheLoadKeepingEarlierEntries)
{
  temp_dir dir;
  dir.write_file("m.lst", "# header\n\n0123456789 1 first\nnot a line\n0123456789 2 third\n");
  mzu_file_manifest manifest;
  EXPECT_EQ(-1, manifest.load_file((dir.path() + "/m.lst").c_str()));
  EXPECT_EQ(1, manifest.count());
  EXPECT_NE(nullptr, manifest.get("first"));
  EXPECT_EQ(nullptr, manifest.get("third"));
  EXPECT_EQ(-1, manifest.load_file((dir.path() + "/missing.lst").c_str()));
}

TEST(FileManifest, UpdateEntryReplacesOrAdds)
{
  mzu_file_manifest manifest;
  mzu_file_manifest_entry first("x", "0123456789", 1);
  mzu_file_manifest_entry changed("x", "abcdefabcd", 2);
  mzu_file_manifest_entry other("y", "0123456789", 3);
  manifest.update_entry(&first);
  manifest.update_entry(&changed);
  manifest.update_entry(&other);
  EXPECT_EQ(2, manifest.count());
  EXPECT_EQ("abcdefabcd", manifest.get("x")->hash);
  EXPECT_EQ(2, manifest.get("x")->size);
}

TEST(FileManifest, EntriesOfDeletedFilesAreDropped)
{
  temp_dir dir;
  dir.write_file("tree/a.ogg", "a");
  dir.write_file("tree/sub/b.ogg", "b");
  dir.write_file("m.lst", "0123456789 1 a.ogg\n0123456789 1 sub/b.ogg\n0123456789 1 gone.ogg\n");
  mzu_file_manifest manifest;
  ASSERT_EQ(3, manifest.load_file((dir.path() + "/m.lst").c_str()));
  EXPECT_EQ(2, manifest.remove_entries_for_deleted_files((dir.path() + "/tree").c_str()));
  EXPECT_EQ(nullptr, manifest.get("gone.ogg"));
  // The list stays usable after pruning: adding goes on working.
  mzu_file_manifest_entry more("c.ogg", "0123456789", 1);
  manifest.update_entry(&more);
  EXPECT_EQ(3, manifest.count());
}

TEST(FileManifest, FailedSaveLeavesNoTemporaryFile)
{
  temp_dir dir;
  dir.write_file("m.lst/inside", "a folder stands where the manifest should go");
  mzu_file_manifest manifest;
  EXPECT_EQ(0, manifest.save_file((dir.path() + "/m.lst").c_str()));
  EXPECT_FALSE(tesk_filename_is_regular_file((dir.path() + "/m.lst" + mzu_manifest_save_suffix).c_str()));
  EXPECT_EQ(0, manifest.save_file((dir.path() + "/no/such/folder/m.lst").c_str()));
}

TEST(ExcludeManifest, NamesAreWholeLinesWithoutLeadingBlanks)
{
  temp_dir dir;
  dir.write_file("x.lst", "# comment\n  \n  weather/rain.ogg\nwith trailing \n");
  mzu_exclude_manifest exclude;
  EXPECT_EQ(2, exclude.load_file((dir.path() + "/x.lst").c_str()));
  mzu_file_manifest_entry rain("weather/rain.ogg", "", 0);
  mzu_file_manifest_entry trailing("with trailing ", "", 0);
  mzu_file_manifest_entry trimmed("with trailing", "", 0);
  EXPECT_EQ(1, exclude.contains(&rain));
  EXPECT_EQ(1, exclude.contains(&trailing));
  EXPECT_EQ(0, exclude.contains(&trimmed));
  EXPECT_EQ(-1, exclude.load_file((dir.path() + "/none.lst").c_str()));
}

TEST(ManifestName, OnlyPlainRelativePathsAreSafe)
{
  struct row { std::string name; int safe; };
  for (const row& c : std::vector<row>{{"a.ogg", 1}, {"dir/sub/a b.ogg", 1}, {"..a", 1}, {"a..", 1},
                                       {".hidden", 1}, {"", 0}, {"/etc/passwd", 0}, {"../x", 0},
                                       {"a/../../x", 0}, {"..", 0}, {"a//b", 0}, {"a/", 0}, {"./a", 0},
                                       {"a/.", 0}, {"a\\b", 0}, {"a\x01" "b", 0}, {"a\nb", 0}, {"a\x7f", 0},
                                       {std::string(mzu_max_name_length, 'n'), 1},
                                       {std::string(mzu_max_name_length + 1, 'n'), 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.safe, mzu_is_safe_relative_name(c.name.c_str()));
  }
}

TEST(ManifestName, ProtectedNamesCoverWhatLiesUnderThem)
{
  struct row { const char* name; const char* guarded; int under; };
  for (row c : std::vector<row>{{"custom/rain.ogg", "custom", 1}, {"CUSTOM/x", "custom/", 1},
                                {"custom", "custom", 1}, {"customs/x", "custom", 0},
                                {"download.lck", "download.lck", 1}, {"tmp/update.tmp/x", "tmp/update.tmp", 1},
                                {"tmp/other", "tmp/update.tmp", 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.under, mzu_name_is_under(c.name, c.guarded));
  }
}

}  // namespace
