#pragma once
// The small images compiled into the program: the game's logo, the padlock and the
// status icons, decoded once at start-up and kept for the whole run.

#include "tesk_wx/bitmap.h"

constexpr int logo_width = 192;
constexpr int logo_height = 43;
constexpr int lock_side = 21;
constexpr int icon_side = 17;

// Entries of icon_bitmaps.
enum tesk_status_icon
{
  icon_unwield = 0,           // not wielding anything
  icon_sleep = 1,             // asleep
  icon_burning_hands = 2,     // spell "burning hands"
  icon_shocking_grasp = 3,    // spell "shocking grasp"
  icon_sickening_touch = 4,   // spell "sickening touch"
  icon_count = 5
};

// Null until construct_all_images(); never freed.
extern tesk_bitmap* gloamreach_logo_bitmap;
extern tesk_bitmap* lock_bitmap;
extern tesk_bitmap* icon_bitmaps[icon_count];

// Decodes PNG bytes, keeping their alpha. Bytes that do not decode are logged under name
// and give a fully transparent width x height bitmap instead. Needs the PNG handler.
tesk_bitmap* tesk_decode_png(const unsigned char* bytes, unsigned int size, int width, int height,
                             const char* name);

// Decodes the seven compiled-in images; start-up calls it once, after registering the
// toolkit's PNG handler.
void construct_all_images();
