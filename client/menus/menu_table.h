#pragma once
// The main frame's menu bar as plain data: menus, submenus, items with their
// ids, labels (an "&" marks the mnemonic) and kinds, in order. The window side
// builds the toolkit's menus from it; tests read it without a window.

enum tesk_menu_row_kind
{
  TESK_ROW_MENU = 1,          // a new top-level menu; the label is its title
  TESK_ROW_SUBMENU = 2,       // opens a submenu inside the current menu
  TESK_ROW_SUBMENU_END = 3,
  TESK_ROW_SEPARATOR = 4,
  TESK_ROW_NORMAL = 5,
  TESK_ROW_CHECK = 6,         // a check mark that mirrors a setting
  TESK_ROW_RADIO = 7,         // one of the radio items of its submenu
  TESK_ROW_DISABLED = 8,      // shown greyed out
};

struct tesk_menu_row
{
  int kind;
  int id;                     // a tesk_menu_id; 0 for menus, submenus and separators
  const char* label;
};

// The whole bar, left to right.
extern const tesk_menu_row tesk_menu_rows[];
extern const int tesk_menu_row_count;

// The first row with that id (an id may stand in two menus), or null.
const tesk_menu_row* tesk_menu_row_for(int id);
