#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tesk_socket/certificate_pins.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

const char* const fingerprint_a =
    "00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF";
const char* const fingerprint_b =
    "FF:EE:DD:CC:BB:AA:99:88:77:66:55:44:33:22:11:00:FF:EE:DD:CC:BB:AA:99:88:77:66:55:44:33:22:11:00";

int files_in(const std::string& folder)
{
  DIR* listing = opendir(folder.c_str());
  int count = 0;
  while (dirent* entry = listing ? readdir(listing) : nullptr) {
    if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
      count++;
  }
  if (listing)
    closedir(listing);
  return count;
}

}  // namespace

TEST(certificate_pins, missing_file_is_an_empty_store)
{
  temp_dir dir;
  tesk_certificate_pins pins;
  EXPECT_EQ(pins.load((dir.path() + "/pins.txt").c_str()), 1);
  EXPECT_EQ(pins.count(), 0);
  EXPECT_EQ(pins.find("game.example", 3102), nullptr);
}

TEST(certificate_pins, a_new_pin_is_written_at_once_and_found_by_a_later_reader)
{
  temp_dir dir;
  std::string path = dir.path() + "/pins.txt";
  tesk_certificate_pins writer;
  ASSERT_EQ(writer.load(path.c_str()), 1);
  ASSERT_EQ(writer.add("game.example", 3102, fingerprint_a), 1);
  EXPECT_EQ(dir.read_file("pins.txt"), std::string("game.example:3102 ") + fingerprint_a + "\n");
  EXPECT_EQ(files_in(dir.path()), 1) << "no temporary file may be left behind";

  tesk_certificate_pins reader;
  ASSERT_EQ(reader.load(path.c_str()), 1);
  ASSERT_NE(reader.find("game.example", 3102), nullptr);
  EXPECT_STREQ(reader.find("game.example", 3102), fingerprint_a);
  EXPECT_EQ(reader.find("game.example", 3103), nullptr);
  EXPECT_EQ(reader.find("other.example", 3102), nullptr);
}

TEST(certificate_pins, adding_replaces_the_file_instead_of_rewriting_it)
{
  temp_dir dir;
  std::string path = dir.path() + "/pins.txt";
  std::string before = std::string("old.example:1 ") + fingerprint_a + "\n";
  dir.write_file("pins.txt", before);
  // A second name for the old file: an in-place rewrite would change it too.
  ASSERT_EQ(link(path.c_str(), (dir.path() + "/old-name.txt").c_str()), 0);

  tesk_certificate_pins pins;
  ASSERT_EQ(pins.load(path.c_str()), 1);
  ASSERT_EQ(pins.add("new.example", 2, fingerprint_b), 1);
  EXPECT_EQ(dir.read_file("old-name.txt"), before);
  EXPECT_EQ(dir.read_file("pins.txt"), before + "new.example:2 " + fingerprint_b + "\n");
}

TEST(certificate_pins, replacing_and_removing_a_pin_keep_the_others)
{
  temp_dir dir;
  std::string path = dir.path() + "/pins.txt";
  tesk_certificate_pins pins;
  ASSERT_EQ(pins.load(path.c_str()), 1);
  ASSERT_EQ(pins.add("a.example", 1, fingerprint_a), 1);
  ASSERT_EQ(pins.add("b.example", 2, fingerprint_a), 1);
  ASSERT_EQ(pins.add("a.example", 1, fingerprint_b), 1);
  EXPECT_EQ(pins.count(), 2);
  EXPECT_EQ(pins.remove("b.example", 2), 1);
  EXPECT_EQ(pins.remove("b.example", 2), 0);

  tesk_certificate_pins reader;
  ASSERT_EQ(reader.load(path.c_str()), 1);
  EXPECT_EQ(reader.count(), 1);
  EXPECT_STREQ(reader.find("a.example", 1), fingerprint_b);
}

TEST(certificate_pins, unreadable_lines_are_skipped_with_a_warning_and_kept)
{
  temp_dir dir;
  std::string path = dir.path() + "/pins.txt";
  std::string kept = "# pins\n"
                     "no-port " + std::string(fingerprint_a) + "\n"
                     "short.example:5 0011\n"
                     "port.example:99999 " + fingerprint_a + "\n";
  dir.write_file("pins.txt", kept + "good.example:7 " + fingerprint_a + "\r\n" +
                                 "\n" + "lower.example:8 " + "00112233445566778899aabbccddeeff" +
                                 "00112233445566778899aabbccddeeff\n");
  log_capture log;
  tesk_certificate_pins pins;
  ASSERT_EQ(pins.load(path.c_str()), 1);
  EXPECT_EQ(pins.count(), 2);
  EXPECT_STREQ(pins.find("good.example", 7), fingerprint_a);
  EXPECT_STREQ(pins.find("lower.example", 8), fingerprint_a);
  EXPECT_EQ(log.count("Warning in tesk_certificate_pins::load(), skipping unreadable line"), 3);

  ASSERT_EQ(pins.add("new.example", 9, fingerprint_b), 1);
  std::string saved = dir.read_file("pins.txt");
  EXPECT_EQ(saved.substr(0, kept.size()), kept);
  EXPECT_NE(saved.find(std::string("new.example:9 ") + fingerprint_b + "\n"), std::string::npos);
}

TEST(certificate_pins, a_pin_that_cannot_be_saved_is_not_kept)
{
  temp_dir dir;
  std::string path = dir.path() + "/missing-folder/pins.txt";
  tesk_certificate_pins pins;
  ASSERT_EQ(pins.load(path.c_str()), 1);
  EXPECT_EQ(pins.add("game.example", 3102, fingerprint_a), 0);
  EXPECT_EQ(pins.find("game.example", 3102), nullptr);
}

struct fingerprint_row
{
  const char* text;
  const char* normal;  // null: refused
};

const fingerprint_row fingerprint_table[] = {
    {"00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff:00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff",
     fingerprint_a},
    {"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF", fingerprint_a},
    {"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEE", nullptr},
    {"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF00", nullptr},
    {"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFG", nullptr},
    {"", nullptr},
};

TEST(certificate_pins, fingerprints_are_normalised_to_colon_separated_upper_case)
{
  for (const fingerprint_row& row : fingerprint_table) {
    char out[TESK_FINGERPRINT_CAPACITY];
    int ok = tesk_certificate_pins::normalize_fingerprint(row.text, out);
    EXPECT_EQ(ok, row.normal ? 1 : 0) << row.text;
    if (ok && row.normal) {
      EXPECT_STREQ(out, row.normal);
    }
  }
}

TEST(certificate_pins, bad_host_or_port_is_refused)
{
  temp_dir dir;
  tesk_certificate_pins pins;
  ASSERT_EQ(pins.load((dir.path() + "/pins.txt").c_str()), 1);
  EXPECT_EQ(pins.add("", 1, fingerprint_a), 0);
  EXPECT_EQ(pins.add("two words", 1, fingerprint_a), 0);
  EXPECT_EQ(pins.add("line\nbreak", 1, fingerprint_a), 0);
  EXPECT_EQ(pins.add("game.example", 0, fingerprint_a), 0);
  EXPECT_EQ(pins.add("game.example", 65536, fingerprint_a), 0);
  EXPECT_EQ(pins.count(), 0);
  EXPECT_EQ(files_in(dir.path()), 0);
}
