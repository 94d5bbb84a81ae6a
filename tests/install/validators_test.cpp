#include "support/child_process.h"
#include "support/installed_tree.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int validate_limit_ms = 60000;

bool have_program(const std::string& name)
{
  return child_process::run({"sh", "-c", "command -v " + name + " >/dev/null && echo found"}) == "found\n";
}

struct verdict
{
  int exit_code;
  std::string output;
};

verdict run(const std::vector<std::string>& arguments)
{
  child_process program(arguments);
  verdict v;
  v.output = program.read_until("", validate_limit_ms);
  v.exit_code = program.wait_for_exit(validate_limit_ms);
  return v;
}

// Runs validate(file) on the real file and on a copy with a fault put in; the
// real one must pass silently and the copy must fail, so a validator that
// checks nothing cannot pass the real file.
struct validator_case
{
  const char* program;
  const char* file;
  const char* fault_from;   // text in the file...
  const char* fault_to;     // ...replaced by this in the faulty copy
};

std::vector<std::string> command_for(const validator_case& c, const std::string& path)
{
  const std::string program = c.program;
  if (program == "desktop-file-validate")
    return {program, path};
  if (program == "appstreamcli")
    return {program, "validate", "--no-net", "--no-color", "--pedantic", path};
  return {"env", "LC_ALL=C.UTF-8", "groff", "-man", "-ww", "-z", path};
}

// Remarks of the AppStream validator below warnings that we accept, each for its reason.
const char* const appstream_accepted[] = {
  // The id is also the desktop file's and the icon's name; renaming it would orphan
  // every installed copy's menu entry.
  "cid-contains-uppercase-letter",
  // The project's web server speaks plain HTTP.
  "url-not-secure",
};

// The tags of the remarks ("I: id:line: tag detail") the AppStream validator printed.
std::vector<std::string> appstream_tags(const std::string& output)
{
  std::vector<std::string> tags;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 3 || line[1] != ':' || line[2] != ' ' || std::string("EWIP").find(line[0]) == std::string::npos)
      continue;
    std::istringstream words(line.substr(3));
    std::string where, tag;
    words >> where >> tag;
    tags.push_back(tag);
  }
  return tags;
}

// Test names and failure messages show the file, not the record's bytes.
void PrintTo(const validator_case& c, std::ostream* os)
{
  *os << c.file;
}

class Validator : public ::testing::TestWithParam<validator_case>
{
};

}  // namespace

TEST_P(Validator, PassesTheFileAndRefusesAFaultyCopy)
{
  const validator_case& c = GetParam();
  if (!have_program(c.program))
    GTEST_SKIP() << c.program << " is not installed (scripts/deps test installs it); not checked";

  const std::string text = read_text_file(c.file);
  ASSERT_FALSE(text.empty()) << c.file;
  verdict good = run(command_for(c, c.file));
  EXPECT_EQ(0, good.exit_code) << good.output;
  // The others print nothing for a good file, so any warning counts as a failure.
  if (std::string(c.program) != "appstreamcli") {
    EXPECT_EQ("", good.output);
  } else {
    for (const std::string& tag : appstream_tags(good.output))
      EXPECT_NE(std::end(appstream_accepted),
                std::find(std::begin(appstream_accepted), std::end(appstream_accepted), tag))
          << "a new remark: " << tag << "\n" << good.output;
  }

  std::string faulty = text;
  const size_t at = faulty.find(c.fault_from);
  ASSERT_NE(std::string::npos, at) << c.fault_from;
  faulty.replace(at, std::string(c.fault_from).size(), c.fault_to);
  temp_dir dir;
  const std::string name = std::string(c.file).substr(std::string(c.file).rfind('/') + 1);
  dir.write_file(name, faulty);
  verdict bad = run(command_for(c, dir.path() + "/" + name));
  EXPECT_TRUE(bad.exit_code != 0 || !bad.output.empty()) << "the faulty copy passed: " << bad.output;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Validator,
    ::testing::Values(
        validator_case{"desktop-file-validate", RUVANE_SOURCE_DIR "/packaging/net.gloamreach.Ruvane.desktop",
                       "Type=Application", "Type=Program"},
        validator_case{"appstreamcli", RUVANE_SOURCE_DIR "/packaging/net.gloamreach.Ruvane.metainfo.xml",
                       "<summary>", "<summary></summary><x>"},
        validator_case{"groff", RUVANE_SOURCE_DIR "/docs/man/ruvane.6", ".SH OPTIONS", ".SH OPTIONS\n.XY"},
        validator_case{"groff", RUVANE_SOURCE_DIR "/docs/man/ruvane-practice-server.6", ".SH OPTIONS",
                       ".SH OPTIONS\n.XY"}),
    [](const ::testing::TestParamInfo<validator_case>& info) {
      std::string file = info.param.file;
      std::string name = file.substr(file.rfind('/') + 1);
      for (char& ch : name)
        if (!isalnum((unsigned char)ch))
          ch = '_';
      return name;
    });
