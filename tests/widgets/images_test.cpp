#include "client/widgets/embedded_images.h"
#include "client/widgets/images.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct image_row
{
  const char* file;
  tesk_bitmap** bitmap;
  const unsigned char* bytes;
  const unsigned int* size;
  int width;
  int height;
};

const image_row image_rows[] = {
    {"gloamreach_text_transparent_white.png", &gloamreach_logo_bitmap, gloamreach_text_transparent_white_png,
     &gloamreach_text_transparent_white_png_size, 192, 43},
    {"lock.png", &lock_bitmap, lock_png, &lock_png_size, 21, 21},
    {"unwield.png", &icon_bitmaps[0], unwield_png, &unwield_png_size, 17, 17},
    {"sleep.png", &icon_bitmaps[1], sleep_png, &sleep_png_size, 17, 17},
    {"burn2.png", &icon_bitmaps[2], burn2_png, &burn2_png_size, 17, 17},
    {"shock2.png", &icon_bitmaps[3], shock2_png, &shock2_png_size, 17, 17},
    {"sicken2.png", &icon_bitmaps[4], sicken2_png, &sicken2_png_size, 17, 17},
};

std::vector<unsigned char> read_source_image(const char* name)
{
  std::ifstream in(std::string(RUVANE_SOURCE_DIR) + "/client/widgets/images/" + name, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

class Images : public testing::Test
{
protected:
  void SetUp() override
  {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
      wxImage::AddHandler(new wxPNGHandler);
  }
};

}  // namespace

TEST_F(Images, CompiledInBytesAreTheRepositoryFiles)
{
  for (const image_row& row : image_rows) {
    std::vector<unsigned char> file = read_source_image(row.file);
    ASSERT_FALSE(file.empty()) << row.file;
    ASSERT_EQ(*row.size, file.size()) << row.file;
    EXPECT_EQ(memcmp(row.bytes, file.data(), file.size()), 0) << row.file;
  }
}

TEST_F(Images, EachDecodesToItsSizeWithTransparencyAndInk)
{
  log_capture log(3);
  construct_all_images();
  for (const image_row& row : image_rows) {
    SCOPED_TRACE(row.file);
    const tesk_bitmap* bitmap = *row.bitmap;
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), row.width);
    EXPECT_EQ(bitmap->GetHeight(), row.height);
    int transparent = 0, opaque = 0;
    for (int y = 0; y < row.height; y++)
      for (int x = 0; x < row.width; x++) {
        transparent += bitmap->GetAlpha(x, y) == 0;
        opaque += bitmap->GetAlpha(x, y) == 255;
      }
    EXPECT_GT(transparent, 0);   // the ground shows through at least somewhere
    EXPECT_GT(opaque, 0);        // and something is drawn
    EXPECT_EQ(bitmap->GetAlpha(0, 0), 0);
  }
  EXPECT_EQ(log.text(), "");
}

TEST_F(Images, LogoIsWhiteWhereverItIsSolid)
{
  construct_all_images();
  int white = 0;
  for (int y = 0; y < logo_height; y++)
    for (int x = 0; x < logo_width; x++)
      if (gloamreach_logo_bitmap->GetAlpha(x, y) == 255 && gloamreach_logo_bitmap->GetColor(x, y) == tesk_color(255, 255, 255))
        white++;
  EXPECT_GT(white, 300);
}

TEST_F(Images, UndecodableBytesGiveABlankImageOfTheSizeAndALogLine)
{
  static const unsigned char not_png[] = "GIF89a this is not what it claims to be";
  static const unsigned char cut_png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d};
  struct bad_row
  {
    const char* name;
    const unsigned char* bytes;
    unsigned int size;
  };
  const bad_row rows[] = {
      {"garbage", not_png, sizeof not_png},
      {"cut short", cut_png, sizeof cut_png},
      {"truncated real image", lock_png, lock_png_size / 2},
      {"no bytes", nullptr, 0},
  };
  for (const bad_row& row : rows) {
    SCOPED_TRACE(row.name);
    log_capture log(1);
    tesk_bitmap* bitmap = tesk_decode_png(row.bytes, row.size, 21, 13, row.name);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 21);
    EXPECT_EQ(bitmap->GetHeight(), 13);
    for (int y = 0; y < 13; y++)
      for (int x = 0; x < 21; x++)
        ASSERT_EQ(bitmap->GetAlpha(x, y), 0);
    EXPECT_EQ(log.text(),
              std::string("Error in construct_all_images(), image '") + row.name + "' did not decode.\n");
    delete bitmap;
  }
}
