// The menu bar's table: every item's id, label and kind in its menu, in order.
#include "client/config/menu_ids.h"
#include "client/menus/menu_labels.h"
#include "client/menus/menu_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// "N" normal, "C" check, "R" radio, "D" disabled; "-" separator, "[" submenu, "]" its end, "#" a menu.
std::string kind_letter(int kind)
{
  switch (kind) {
    case TESK_ROW_MENU: return "#";
    case TESK_ROW_SUBMENU: return "[";
    case TESK_ROW_SUBMENU_END: return "]";
    case TESK_ROW_SEPARATOR: return "-";
    case TESK_ROW_NORMAL: return "N";
    case TESK_ROW_CHECK: return "C";
    case TESK_ROW_RADIO: return "R";
    case TESK_ROW_DISABLED: return "D";
    default: return "?";
  }
}

std::vector<std::string> rows_as_text()
{
  std::vector<std::string> out;
  for (int i = 0; i < tesk_menu_row_count; i++) {
    const tesk_menu_row& r = tesk_menu_rows[i];
    std::string text = kind_letter(r.kind);
    if (r.id)
      text += " " + std::to_string(r.id);
    if (r.label)
      text += " " + std::string(r.label);
    out.push_back(text);
  }
  return out;
}

TEST(MenuTable, TheWholeBarInOrder)
{
  const std::vector<std::string> expected = {
    "# &File", "N 1 &Connect", "N 2 &Disconnect", "-", "N 3 &Save Logfile", "-", "N 6 C&lear Scrollback", "N 115 &Find...\tCtrl+F", "-",
    "N 4 Save and &Quit",
    "# &Preferences", "[ Layout", "R 7 Embedded", "R 8 Left Top", "R 9 Left Bottom", "]", "-",
    "[ Group Display", "R 19 Off", "R 21 Vertical", "R 20 Horizontal", "C 22 Bar Invert", "]",
    "C 14 &Status Bar", "C 15 S&ky Bar", "C 16 HP Bar", "C 18 Enemy HP Bar", "C 17 E&xp Bar",
    "C 25 Show &Color Flash Events", "-", "C 23 Tabbed &Channel Window",
    "C 24 D&uplicate Channel Sends in Main Window", "-", "C 10 &Popup Buttons", "C 13 &Function Key Buttons",
    "C 12 &Direction Buttons", "C 11 &Hint Buttons", "-", "C 26 Select &Last Command", "C 28 &Enable Local Echo",
    "C 27 Command Separator", "C 29 Move Using &Number Pad", "-", "C 30 Main Scrollbar", "C 31 Locking Scrollback",
    "C 32 Enable URL Linking", "-", "C 34 Enable Sounds", "C 116 Speak &New Text", "-", "N 35 Use Default Preferences",
    "# &Themes", "[ Button Colors", "R 45 Red", "R 46 Brown", "R 47 Yellow", "R 48 YGreen", "R 49 Green",
    "R 50 Cyan", "R 51 Blue", "R 52 Purple", "R 53 Grey", "]", "[ Background Colors", "R 36 Red", "R 37 Brown",
    "R 38 Yellow", "R 39 YGreen", "R 40 Green", "R 41 Cyan", "R 42 Blue", "R 43 Purple", "R 44 Grey", "]",
    "[ Background Styles", "R 54 None", "R 55 Solid", "R 56 Maze1", "R 57 Maze2", "R 58 Maze3", "R 59 Bubbles", "]",
    "N 60 Default Color/Background", "-", "[ Font Colors", "R 61 Default", "R 62 ZMud Font Colors",
    "R 63 GMud Font Colors", "R 64 Bright Font Colors", "]", "N 65 Bigger Font", "N 66 Smaller Font",
    "C 33 Compact Font", "-", "N 67 Change &Font", "N 68 Change &Button Font",
    "# &Popups", "D 110 Not Connected",
    "# &Maps", "N 83 &Online Maps", "-", "C 69 &Automap", "C 70 Docked Map", "-", "N 71 Big Map", "N 72 Medium Map",
    "N 73 Small Map", "-", "N 74 Increase Map Size", "N 75 Decrease Map Size",
    "# Online &Info", "N 79 Gloamreach &Web Site", "N 80 Player &Forums", "N 82 &Help Search", "-", "N 83 &Maps",
    "N 86 &Quests", "N 85 S&pells and Skills", "N 84 &Shops and Stores", "-", "N 88 Game &Rules",
    "N 89 All &Commands", "N 90 S&ocials", "N 91 F.A.&Q.", "-", "N 92 Recent &Changes",
    "# &Help", "N 76 &Keyboard Shortcuts", "N 77 &Basic Commands", "N 78 &More Commands", "-", "N 93 &About",
  };
  EXPECT_EQ(rows_as_text(), expected);
}

TEST(MenuTable, EveryItemIdFrom1To93IsOnTheBar)
{
  std::set<int> ids;
  for (int i = 0; i < tesk_menu_row_count; i++)
    ids.insert(tesk_menu_rows[i].id);
  for (int id = 1; id <= 93; id++) {
    bool unused = id == 5 || id == 81 || id == 87;
    EXPECT_EQ(ids.count(id) == 1, !unused) << "id " << id;
  }
  ASSERT_NE(tesk_menu_row_for(TESK_MENU_ONLINE_MAPS), nullptr);
  EXPECT_STREQ(tesk_menu_row_for(TESK_MENU_ONLINE_MAPS)->label, "&Online Maps");
  EXPECT_EQ(tesk_menu_row_for(0), nullptr);
  EXPECT_EQ(tesk_menu_row_for(5), nullptr);
}

TEST(MenuLabels, ServerTextCannotPickAShortcut)
{
  struct row
  {
    const char* text;
    const char* label;
  };
  std::string long_name(150, 'x');
  const row rows[] = {
    {"Inventory", "Inventory"},
    {"&Quit", "&&Quit"},
    {"Tom & Jerry", "Tom && Jerry"},
    {"Map\tCtrl+Q", "Map Ctrl+Q"},
    {"two\nlines\r", "two lines "},
    {"caf\xc3\xa9", "caf??"},
    {"", "(unnamed)"},
    {"\t\t", "(unnamed)"},
    {nullptr, "(unnamed)"},
    {long_name.c_str(), nullptr},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text ? r.text : "(null)");
    std::string label = tesk_menu_label_from_server(r.text);
    if (r.label)
      EXPECT_EQ(label, r.label);
    else
      EXPECT_EQ(label, std::string(tesk_server_label_max, 'x'));
  }
}

}  // namespace
