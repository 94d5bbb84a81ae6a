#include "client/widgets/app_icon.h"

#include "tesk_client_core/debug_log.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

// The build's drawings of the icon (packaging/icon_bitmaps.cmake), compiled in.
extern const unsigned char app_icon_16_png[], app_icon_22_png[], app_icon_24_png[], app_icon_32_png[],
    app_icon_48_png[], app_icon_64_png[], app_icon_128_png[], app_icon_256_png[];
extern const unsigned int app_icon_16_png_size, app_icon_22_png_size, app_icon_24_png_size, app_icon_32_png_size,
    app_icon_48_png_size, app_icon_64_png_size, app_icon_128_png_size, app_icon_256_png_size;

namespace {

struct icon_file
{
  int side;
  const unsigned char* bytes;
  const unsigned int& size;
};

const icon_file icon_files[] = {
  {16, app_icon_16_png, app_icon_16_png_size},    {22, app_icon_22_png, app_icon_22_png_size},
  {24, app_icon_24_png, app_icon_24_png_size},    {32, app_icon_32_png, app_icon_32_png_size},
  {48, app_icon_48_png, app_icon_48_png_size},    {64, app_icon_64_png, app_icon_64_png_size},
  {128, app_icon_128_png, app_icon_128_png_size}, {256, app_icon_256_png, app_icon_256_png_size},
};

}  // namespace

wxIconBundle tesk_app_icon_bundle()
{
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxImage::AddHandler(new wxPNGHandler);
  wxIconBundle bundle;
  for (const icon_file& file : icon_files) {
    wxImage image;
    {
      // Our own log line says what failed; the toolkit's would pop up a dialog.
      wxLogNull quiet;
      wxMemoryInputStream stream(file.bytes, file.size);
      image.LoadFile(stream, wxBITMAP_TYPE_PNG);
    }
    if (!image.IsOk() || image.GetWidth() != file.side || image.GetHeight() != file.side) {
      tesk_log(TESK_LOG_ERROR, "Error in tesk_app_icon_bundle(), the %d x %d icon did not decode.\n", file.side,
               file.side);
      continue;
    }
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    bundle.AddIcon(icon);
  }
  return bundle;
}
