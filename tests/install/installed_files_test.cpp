#include "support/installed_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string app_id = "net.gloamreach.Ruvane";

bool is_file(const std::string& path)
{
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// Width and height from a PNG's header chunk; false when the file is no PNG.
bool png_size(const std::string& path, int* width, int* height)
{
  const std::string bytes = read_text_file(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return false;
  auto be32 = [&](size_t at) {
    return (int)(((unsigned char)bytes[at] << 24) | ((unsigned char)bytes[at + 1] << 16) |
                 ((unsigned char)bytes[at + 2] << 8) | (unsigned char)bytes[at + 3]);
  };
  *width = be32(16);
  *height = be32(20);
  return true;
}

class InstalledTree : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(tree_.ok()) << tree_.log(); }
  installed_tree tree_;
};

}  // namespace

TEST_F(InstalledTree, EveryFileIsInItsStandardPlace)
{
  const char* files[] = {
    "share/applications/net.gloamreach.Ruvane.desktop",
    "share/metainfo/net.gloamreach.Ruvane.metainfo.xml",
    "share/icons/hicolor/scalable/apps/net.gloamreach.Ruvane.svg",
    "share/man/man6/ruvane.6.gz",
    "share/man/man6/ruvane-practice-server.6.gz",
    "share/doc/ruvane/README.md",
    "share/doc/ruvane/copyright",
    "share/doc/ruvane/changelog.Debian.gz",
    "share/lintian/overrides/ruvane",
  };
  for (const char* file : files)
    EXPECT_TRUE(is_file(tree_.path(file))) << file;
  for (const char* program : {"games/ruvane", "games/ruvane-practice-server"})
    EXPECT_EQ(0, access(tree_.path(program).c_str(), X_OK)) << program << " is not an installed program";
}

TEST_F(InstalledTree, IconBitmapsHaveTheSizeOfTheirFolder)
{
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::string png = tree_.path("share/icons/hicolor/" + folder + "/apps/" + app_id + ".png");
    int width = 0, height = 0;
    ASSERT_TRUE(png_size(png, &width, &height)) << png;
    EXPECT_EQ(size, width) << folder;
    EXPECT_EQ(size, height) << folder;
  }
}

// The files name each other: a renamed icon or desktop file breaks the menu entry.
TEST_F(InstalledTree, EntryMetadataAndIconNameEachOther)
{
  const std::string entry = read_text_file(tree_.path("share/applications/" + app_id + ".desktop"));
  const std::string metainfo = read_text_file(tree_.path("share/metainfo/" + app_id + ".metainfo.xml"));
  ASSERT_FALSE(entry.empty());
  ASSERT_FALSE(metainfo.empty());
  EXPECT_EQ(app_id, desktop_entry_value(entry, "Icon"));
  EXPECT_EQ("ruvane", desktop_entry_value(entry, "Exec"));
  EXPECT_NE(std::string::npos, metainfo.find("<id>" + app_id + "</id>"));
  EXPECT_NE(std::string::npos,
            metainfo.find("<launchable type=\"desktop-id\">" + app_id + ".desktop</launchable>"));
  EXPECT_NE(std::string::npos, metainfo.find("<binary>ruvane</binary>"));
}
