#pragma once
// The PNG files of client/images/, turned into byte arrays by the build.

extern const unsigned char gloamreach_text_transparent_white_png[];
extern const unsigned int gloamreach_text_transparent_white_png_size;
extern const unsigned char lock_png[];
extern const unsigned int lock_png_size;
extern const unsigned char unwield_png[];
extern const unsigned int unwield_png_size;
extern const unsigned char sleep_png[];
extern const unsigned int sleep_png_size;
extern const unsigned char burn2_png[];
extern const unsigned int burn2_png_size;
extern const unsigned char shock2_png[];
extern const unsigned int shock2_png_size;
extern const unsigned char sicken2_png[];
extern const unsigned int sicken2_png_size;
