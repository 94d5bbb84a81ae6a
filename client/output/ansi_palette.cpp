#include "client/output/ansi_palette.h"

const int ansi_color_default[ansi_palette_size] = {
    0x606060, 0xa0a0a0, 0xffffff, 0x550000, 0xaa0000, 0xff5555, 0x774000, 0xaa8800,
    0xffff55, 0x005500, 0x00aa00, 0x55ff55, 0x008060, 0x0080aa, 0x40ffff, 0x000088,
    0x0000cc, 0x5050ff, 0x550088, 0xaa00cc, 0xff40ff, 0x606060, 0xa0a0a0, 0xffffff,
};

const int ansi_color_bright[ansi_palette_size] = {
    0x404040, 0xcccccc, 0xffffff, 0x800000, 0xcc0000, 0xff8080, 0x808000, 0xcccc00,
    0xffff80, 0x008000, 0x00cc00, 0x80ff80, 0x008080, 0x00cccc, 0x80ffff, 0x000080,
    0x0000cc, 0x8080ff, 0x800080, 0xcc00cc, 0xff80ff, 0x404040, 0xcccccc, 0xffffff,
};

const int ansi_color_zmud[ansi_palette_size] = {
    0x404040, 0x808080, 0xffffff, 0x400000, 0x800000, 0xff0000, 0x404000, 0x808000,
    0xffff00, 0x008000, 0x00b300, 0x00ff00, 0x004040, 0x008080, 0x00ffff, 0x000040,
    0x000080, 0x0000ff, 0x400040, 0x800080, 0xff00ff, 0x404040, 0x808080, 0xffffff,
};

const int ansi_color_gmud[ansi_palette_size] = {
    0x404040, 0xffffff, 0x808080, 0x400000, 0x800000, 0xff0000, 0x404000, 0x808000,
    0xffff00, 0x008000, 0x00b300, 0x00ff00, 0x004040, 0x008080, 0x00ffff, 0x000040,
    0x000080, 0x0000ff, 0x400040, 0x800080, 0xff00ff, 0x404040, 0xffffff, 0x808080,
};

const int* ansi_palette = ansi_color_default;

const int* ansi_palette_for_setting(int setting)
{
  switch (setting) {
    case 1:
      return ansi_color_bright;
    case 2:
      return ansi_color_zmud;
    case 3:
      return ansi_color_gmud;
    default:
      return ansi_color_default;
  }
}

int ansi_color_group(int color_code)
{
  switch (color_code) {
    case '7':
      return 0;
    case '1':
      return 1;
    case '3':
      return 2;
    case '2':
      return 3;
    case '6':
      return 4;
    case '4':
      return 5;
    case '5':
      return 6;
    case 0:
      return 7;
    default:
      return -1;
  }
}

int ansi_256_color(int index)
{
  static const char ansi_order[8] = {0, '1', '2', '3', '4', '5', '6', '7'};
  static const int cube_levels[6] = {0x00, 0x5f, 0x87, 0xaf, 0xd7, 0xff};
  if (index < 0 || index > 255)
    return -1;
  if (index == 0)
    return 0x000000;
  if (index == 8)
    return ansi_palette[ansi_color_group('7') * 3];
  if (index < 16) {
    int group = ansi_color_group(ansi_order[index & 7]);
    return ansi_palette[group * 3 + (index < 8 ? 1 : 2)];
  }
  if (index < 232) {
    int cube = index - 16;
    return cube_levels[cube / 36] << 16 | cube_levels[cube / 6 % 6] << 8 | cube_levels[cube % 6];
  }
  int grey = 8 + (index - 232) * 10;
  return grey << 16 | grey << 8 | grey;
}
