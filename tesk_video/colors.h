#pragma once
// The named colours shared by all panels.

#include "tesk_video/color.h"

inline constexpr tesk_color tesk_RED(255, 0, 0);
inline constexpr tesk_color tesk_YELLOW(255, 255, 0);
inline constexpr tesk_color tesk_GREEN(0, 255, 0);
inline constexpr tesk_color tesk_CYAN(0, 255, 255);
inline constexpr tesk_color tesk_BLUE(0, 0, 255);
inline constexpr tesk_color tesk_PURPLE(255, 0, 255);
inline constexpr tesk_color tesk_BLACK(0, 0, 0);
inline constexpr tesk_color tesk_DARK_GREY(64, 64, 64);
inline constexpr tesk_color tesk_GREY(128, 128, 128);
inline constexpr tesk_color tesk_LIGHT_GREY(192, 192, 192);
inline constexpr tesk_color tesk_WHITE(255, 255, 255);
