#include "support/child_process.h"
#include "support/installed_tree.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Both take minutes on a busy machine.
constexpr int cpack_limit_ms = 300000;
constexpr int lintian_limit_ms = 300000;

// cpack of the same CMake that configured the build.
std::string cpack_command()
{
  std::string cmake = RUVANE_CMAKE_COMMAND;
  return cmake.substr(0, cmake.rfind('/') + 1) + "cpack";
}

bool have_program(const std::string& name)
{
  return child_process::run({"sh", "-c", "command -v " + name + " >/dev/null && echo found"}) == "found\n";
}

// The names in folder that end with suffix.
std::vector<std::string> files_ending(const std::string& folder, const std::string& suffix)
{
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir)
    return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      names.push_back(name);
  }
  closedir(dir);
  return names;
}

// The .deb cpack makes from this build, in a folder of its own.
class built_package
{
public:
  built_package()
  {
    // Under the umask scripts/package packs with, so the modes are Debian's whatever the tester's.
    child_process cpack({"sh", "-c", "umask 022 && exec \"$0\" \"$@\"", cpack_command(), "--config",
                         RUVANE_BINARY_DIR "/CPackConfig.cmake", "-B", out_.path()});
    log_ = cpack.read_until("", cpack_limit_ms);
    if (cpack.wait_for_exit(cpack_limit_ms) != 0)
      return;
    const std::string arch = child_process::run({"dpkg", "--print-architecture"});
    std::vector<std::string> debs = files_ending(out_.path(), "_" + arch.substr(0, arch.find('\n')) + ".deb");
    if (debs.size() == 1)
      name_ = debs[0];
  }
  bool ok() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  std::string path() const { return out_.path() + "/" + name_; }
  // What cpack printed, for failure messages.
  const std::string& log() const { return log_; }

private:
  temp_dir out_;
  std::string name_;
  std::string log_;
};

// A control field of a package, without its line feed.
std::string field(const std::string& deb, const std::string& name)
{
  std::string value = child_process::run({"dpkg-deb", "--field", deb, name});
  while (!value.empty() && value.back() == '\n')
    value.pop_back();
  return value;
}

// The version of the changelog's newest entry, "" when it cannot be read.
std::string changelog_version()
{
  std::string version =
      child_process::run({"dpkg-parsechangelog", "-l", RUVANE_SOURCE_DIR "/packaging/changelog", "-S", "Version"});
  return version.substr(0, version.find('\n'));
}

}  // namespace

// The package is built from the same install rules; its dependencies are whatever
// dpkg-shlibdeps reads off the programs, so each library they link must be there.
TEST(DebianPackage, HoldsTheInstallAndDependsOnTheLibrariesTheProgramsLink)
{
  for (const char* program : {"dpkg-shlibdeps", "dpkg-deb"})
    if (!have_program(program))
      GTEST_SKIP() << program << " is not installed (scripts/deps installs dpkg-dev); not checked";

  built_package package;
  ASSERT_TRUE(package.ok()) << package.log();
  EXPECT_EQ(0u, package.name().rfind("ruvane_", 0)) << package.name();
  const std::string deb = package.path();

  EXPECT_EQ(changelog_version(), field(deb, "Version")) << "not the changelog's newest entry";
  const std::string depends = field(deb, "Depends");
  for (const char* library : {"libwxgtk3.2-1", "libwxbase3.2-1", "libssl3", "libportaudio2", "libvorbisidec1",
                              "zlib1g", "libc6"})
    EXPECT_NE(std::string::npos, depends.find(library)) << library << " missing from: " << depends;

  const std::string contents = child_process::run({"dpkg-deb", "--contents", deb});
  for (const char* file : {"./usr/games/ruvane", "./usr/games/ruvane-practice-server",
                           "./usr/share/applications/net.gloamreach.Ruvane.desktop",
                           "./usr/share/metainfo/net.gloamreach.Ruvane.metainfo.xml",
                           "./usr/share/icons/hicolor/48x48/apps/net.gloamreach.Ruvane.png",
                           "./usr/share/man/man6/ruvane.6.gz", "./usr/share/doc/ruvane/copyright",
                           "./usr/share/doc/ruvane/changelog.Debian.gz"})
    EXPECT_NE(std::string::npos, contents.find(std::string(file) + "\n")) << file;
}

// The changelog's newest entry, the AppStream metadata's newest release and the
// project's version agree, so a version bump cannot leave one of them behind.
TEST(DebianPackage, ChangelogMetadataAndProjectNameTheSameVersion)
{
  if (!have_program("dpkg-parsechangelog"))
    GTEST_SKIP() << "dpkg-parsechangelog is not installed (scripts/deps installs dpkg-dev); not checked";

  const std::string changelog = changelog_version();
  ASSERT_NE(std::string::npos, changelog.rfind('-')) << "no revision in " << changelog;
  const std::string upstream = changelog.substr(0, changelog.rfind('-'));

  const std::string config = read_text_file(RUVANE_BINARY_DIR "/CPackConfig.cmake");
  EXPECT_NE(std::string::npos, config.find("set(CPACK_PACKAGE_VERSION \"" + upstream + "\")"))
      << "the project's version is not " << upstream;

  const std::string metainfo = read_text_file(RUVANE_SOURCE_DIR "/packaging/net.gloamreach.Ruvane.metainfo.xml");
  const size_t release = metainfo.find("<release ");
  ASSERT_NE(std::string::npos, release) << "no release in the metadata";
  EXPECT_EQ(release, metainfo.find("<release version=\"" + upstream + "\""))
      << "the newest release is not " << upstream;
}

// What Debian's package checker finds wrong with the package: nothing at the levels of
// error and warning (the package's own overrides say why the few it carries are fine).
TEST(DebianPackage, LintianFindsNoErrorsOrWarnings)
{
  for (const char* program : {"dpkg-shlibdeps", "dpkg-deb", "lintian"})
    if (!have_program(program))
      GTEST_SKIP() << program << " is not installed (scripts/deps test installs it); not checked";

  built_package package;
  ASSERT_TRUE(package.ok()) << package.log();
  child_process lintian({"lintian", "--fail-on", "error,warning", "--tag-display-limit", "0", package.path()});
  const std::string report = lintian.read_until("", lintian_limit_ms);
  EXPECT_EQ(0, lintian.wait_for_exit(lintian_limit_ms)) << report;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line))
    EXPECT_FALSE(line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) << line;
}
