// The application icon on the windows the client opens (the main frame, the floating
// automap, a popup) at every size the desktop looks for, drawn from our own artwork.
#include "client/frame/tesk_mw.h"
#include "client/map/window/automap_frame.h"
#include "client/panels/popups/popup_manager.h"
#include "support/child_process.h"
#include "support/main_frame.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

const int icon_sides[] = {16, 22, 24, 32, 48, 64, 128, 256};
const std::string artwork_file = RUVANE_SOURCE_DIR "/packaging/net.gloamreach.Ruvane.svg";
// The same renderer draws both; the toolkit's round trip of alpha may move a channel by one.
constexpr int channel_slack = 2;

bool have_program(const std::string& name)
{
  return child_process::run({"sh", "-c", "command -v " + name + " >/dev/null && echo found"}) == "found\n";
}

// The artwork drawn at side x side pixels, or a bad image when that failed.
wxImage artwork(int side, const temp_dir& dir)
{
  const std::string png = dir.path() + "/artwork_" + std::to_string(side) + ".png";
  const std::string size = std::to_string(side);
  child_process::run({"rsvg-convert", "--width", size, "--height", size, "--output", png, artwork_file});
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxImage::AddHandler(new wxPNGHandler);
  wxLogNull quiet;
  return wxImage(png, wxBITMAP_TYPE_PNG);
}

int alpha_at(const wxImage& image, int x, int y)
{
  return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}

// Pixels whose alpha or premultiplied colour differs by more than channel_slack;
// every pixel when the sizes differ.
int differing_pixels(const wxImage& a, const wxImage& b)
{
  if (a.GetSize() != b.GetSize())
    return a.GetWidth() * a.GetHeight();
  int differing = 0;
  for (int y = 0; y < a.GetHeight(); y++)
    for (int x = 0; x < a.GetWidth(); x++) {
      const int alpha_a = alpha_at(a, x, y), alpha_b = alpha_at(b, x, y);
      bool same = std::abs(alpha_a - alpha_b) <= channel_slack;
      const int channels_a[] = {a.GetRed(x, y), a.GetGreen(x, y), a.GetBlue(x, y)};
      const int channels_b[] = {b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y)};
      for (int c = 0; c < 3; c++)
        same = same && std::abs(channels_a[c] * alpha_a / 255 - channels_b[c] * alpha_b / 255) <= channel_slack;
      differing += !same;
    }
  return differing;
}

int opaque_pixels(const wxImage& image)
{
  int opaque = 0;
  for (int y = 0; y < image.GetHeight(); y++)
    for (int x = 0; x < image.GetWidth(); x++)
      opaque += alpha_at(image, x, y) == 255;
  return opaque;
}

class AppIcon : public main_frame_test
{
};

}  // namespace

TEST_F(AppIcon, EveryWindowTheClientOpensCarriesEachSize)
{
  frame->panels().popup_manager().create_window("score\nYour score\n40 12\nscore\nnoscroll\n");
  struct window_case
  {
    const char* name;
    wxTopLevelWindow* window;
  };
  const window_case windows[] = {
    {"main frame", frame},
    {"floating automap", frame->panels().automap_frame()},
    {"popup", frame->panels().popup_manager().find_window("score")},
  };
  for (const window_case& w : windows) {
    ASSERT_NE(nullptr, w.window) << w.name;
    const wxIconBundle icons = w.window->GetIcons();
    EXPECT_EQ((size_t)std::size(icon_sides), icons.GetIconCount()) << w.name;
    for (int side : icon_sides) {
      const wxIcon icon = icons.GetIcon(wxSize(side, side), wxIconBundle::FALLBACK_NONE);
      ASSERT_TRUE(icon.IsOk()) << w.name << " has no " << side << " pixel icon";
      EXPECT_EQ(wxSize(side, side), icon.GetSize()) << w.name;
    }
  }
}

TEST_F(AppIcon, TheFramesIconsAreTheArtwork)
{
  if (!have_program("rsvg-convert"))
    GTEST_SKIP() << "rsvg-convert is not installed (scripts/deps build installs it); not checked";
  temp_dir dir;
  const wxIconBundle icons = frame->GetIcons();
  for (int side : icon_sides) {
    const wxImage drawn = artwork(side, dir);
    ASSERT_TRUE(drawn.IsOk()) << "rsvg-convert did not draw the artwork at " << side;
    // A blank or wrong picture on both sides must not pass as a match.
    EXPECT_GT(opaque_pixels(drawn), side * side / 2) << side;
    const wxIcon icon = icons.GetIcon(wxSize(side, side), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk()) << side;
    EXPECT_EQ(0, differing_pixels(icon.ConvertToImage(), drawn)) << "the " << side << " pixel icon";
  }
}
