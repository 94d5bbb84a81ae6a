#pragma once
// Sound names as the server sends them ("weather/rain"): the check that keeps a
// name inside the sound pack, and the relative files a name stands for.

#include <string>

constexpr int tesk_sound_name_max = 255;   // bytes of a name the server may use

// 1 when name may be looked up: 1..255 bytes, relative, no empty, "." or ".."
// component, no backslash and no control byte.
int tesk_sound_name_is_safe(const char* name);
// "soundpack/" + name + ".ogg", relative to the configuration directory.
std::string tesk_sound_pack_path(const char* name);
// "soundpack/custom/" + the name after its first "/" (all of it without one) + ".ogg".
std::string tesk_sound_custom_path(const char* name);
