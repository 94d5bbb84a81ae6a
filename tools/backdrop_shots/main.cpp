// Renders the main frame's backdrop (pattern, logo, address and frame lines) for given
// theme settings into a PNG file, the way the frame paints it, for the documentation:
//   ruvane-backdrop-shots OUT.png WIDTH HEIGHT BUTTON_THEME BACKGROUND_THEME STYLE LAYOUT
#include "client/frame/backdrop.h"
#include "client/widgets/images.h"
#include "client/widgets/themes.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int argument_count = 8;
constexpr int max_shot_side = 4096;

}  // namespace

int main(int argc, char** argv)
{
  if (argc != argument_count) {
    fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT BUTTON_THEME BACKGROUND_THEME STYLE LAYOUT\n", argv[0]);
    return 2;
  }
  int width = atoi(argv[2]), height = atoi(argv[3]);
  if (width < 1 || height < 1 || width > max_shot_side || height > max_shot_side) {
    fprintf(stderr, "sizes must be 1..%d\n", max_shot_side);
    return 2;
  }
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk())
    return 1;
  wxImage::AddHandler(new wxPNGHandler);
  initialize_themes();
  construct_all_images();
  reset_theme(atoi(argv[4]), atoi(argv[5]));

  tesk_backdrop backdrop;
  backdrop.redraw(0, width, height, atoi(argv[6]), atoi(argv[5]));
  wxBitmap shot(width, height, 24);
  {
    wxMemoryDC dc(shot);
    backdrop.paint(dc, width, height, atoi(argv[7]));
  }
  return shot.ConvertToImage().SaveFile(argv[1], wxBITMAP_TYPE_PNG) ? 0 : 1;
}
