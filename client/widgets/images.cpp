#include "client/widgets/images.h"

#include "client/widgets/embedded_images.h"
#include "tesk_client_core/debug_log.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstring>

tesk_bitmap* gloamreach_logo_bitmap = nullptr;
tesk_bitmap* lock_bitmap = nullptr;
tesk_bitmap* icon_bitmaps[icon_count] = {};

namespace {

tesk_bitmap* blank_image(int width, int height)
{
  wxImage image(width, height, false);
  image.SetAlpha();
  memset(image.GetAlpha(), 0, (size_t)width * height);
  return new tesk_bitmap(image);
}

}  // namespace

tesk_bitmap* tesk_decode_png(const unsigned char* bytes, unsigned int size, int width, int height,
                             const char* name)
{
  wxImage image;
  if (bytes && size > 0) {
    // Our own log line says what failed; the toolkit's would pop up a dialog.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes, size);
    image.LoadFile(stream, wxBITMAP_TYPE_PNG);
  }
  if (!image.IsOk()) {
    tesk_log(TESK_LOG_ERROR, "Error in construct_all_images(), image '%s' did not decode.\n", name);
    return blank_image(width, height);
  }
  if ((image.GetWidth() != width || image.GetHeight() != height))
    tesk_log(TESK_LOG_DEBUG, "Warning in construct_all_images(), image '%s' is %d x %d, not %d x %d.\n",
                             name, image.GetWidth(), image.GetHeight(), width, height);
  return new tesk_bitmap(image);
}

void construct_all_images()
{
  // A second call replaces the images rather than leaking them.
  delete gloamreach_logo_bitmap;
  delete lock_bitmap;
  gloamreach_logo_bitmap = tesk_decode_png(gloamreach_text_transparent_white_png,
                                           gloamreach_text_transparent_white_png_size, logo_width,
                                           logo_height, "gloamreach_text_transparent_white_png");
  lock_bitmap = tesk_decode_png(lock_png, lock_png_size, lock_side, lock_side, "lock_png");
  for (tesk_bitmap*& icon : icon_bitmaps) {
    delete icon;
    icon = nullptr;
  }
  icon_bitmaps[icon_unwield] = tesk_decode_png(unwield_png, unwield_png_size, icon_side, icon_side, "unwield_png");
  icon_bitmaps[icon_sleep] = tesk_decode_png(sleep_png, sleep_png_size, icon_side, icon_side, "sleep_png");
  icon_bitmaps[icon_burning_hands] = tesk_decode_png(burn2_png, burn2_png_size, icon_side, icon_side, "burn2_png");
  icon_bitmaps[icon_shocking_grasp] = tesk_decode_png(shock2_png, shock2_png_size, icon_side, icon_side,
                                                      "shock2_png");
  icon_bitmaps[icon_sickening_touch] = tesk_decode_png(sicken2_png, sicken2_png_size, icon_side, icon_side,
                                                       "sicken2_png");
}
