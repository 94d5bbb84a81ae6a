#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <vector>

namespace {

constexpr int cpack_limit_ms = 100000;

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

}  // namespace

// The package is built from the same install rules; its dependencies are whatever
// dpkg-shlibdeps reads off the programs, so each library they link must be there.
TEST(DebianPackage, HoldsTheInstallAndDependsOnTheLibrariesTheProgramsLink)
{
  for (const char* program : {"dpkg-shlibdeps", "dpkg-deb"})
    if (!have_program(program))
      GTEST_SKIP() << program << " is not installed (scripts/deps installs dpkg-dev); not checked";

  temp_dir out;
  child_process cpack({cpack_command(), "--config", RUVANE_BINARY_DIR "/CPackConfig.cmake", "-B", out.path()});
  const std::string log = cpack.read_until("", cpack_limit_ms);
  ASSERT_EQ(0, cpack.wait_for_exit(cpack_limit_ms)) << log;

  const std::string arch = child_process::run({"dpkg", "--print-architecture"});
  std::vector<std::string> debs = files_ending(out.path(), "_" + arch.substr(0, arch.find('\n')) + ".deb");
  ASSERT_EQ(1u, debs.size()) << log;
  EXPECT_EQ(0u, debs[0].rfind("ruvane_", 0)) << debs[0];
  const std::string deb = out.path() + "/" + debs[0];

  const std::string depends = child_process::run({"dpkg-deb", "--field", deb, "Depends"});
  for (const char* package : {"libwxgtk3.2-1", "libwxbase3.2-1", "libssl3", "libportaudio2", "libvorbisidec1",
                              "zlib1g", "libc6"})
    EXPECT_NE(std::string::npos, depends.find(package)) << package << " missing from: " << depends;

  const std::string contents = child_process::run({"dpkg-deb", "--contents", deb});
  for (const char* file : {"./usr/bin/ruvane", "./usr/bin/ruvane-practice-server",
                           "./usr/share/applications/net.gloamreach.Ruvane.desktop",
                           "./usr/share/metainfo/net.gloamreach.Ruvane.metainfo.xml",
                           "./usr/share/icons/hicolor/48x48/apps/net.gloamreach.Ruvane.png",
                           "./usr/share/man/man6/ruvane.6.gz"})
    EXPECT_NE(std::string::npos, contents.find(std::string(file) + "\n")) << file;
}
