#pragma once
// The "&Popups" menu as data: one checkable item per popup (newest first, at
// most 16), then a separator and "&Reset Window Positions"; "Not Connected"
// alone while no popup exists. The menus show it; items are found by id, and
// labels are escaped so a popup's name can never make a shortcut.

#include <string>
#include <vector>

struct tesk_menu_item
{
  int id = 0;              // from client/config/menu_ids.h; 0 for a separator
  std::string label;       // as the menu shows it ("&" marks a shortcut)
  int enabled = 1;
  int checkable = 0;
  int checked = 0;
};

// name with "&" doubled and tabs and other control characters removed.
std::string tesk_menu_label(const char* name);

class tesk_popup_menu_model
{
public:
  static constexpr int max_popup_items = 16;

  tesk_popup_menu_model() { clear(); }

  // An item for a new popup at the top; its id, or 0 when 16 exist already (logged).
  int add_popup(const char* name);
  // Sets the check mark of item id; 0 when there is no such item.
  int check(int id, int checked);
  // The item with that id, or null.
  const tesk_menu_item* find(int id) const;
  // Only "Not Connected", disabled.
  void clear();

  int popup_items() const { return popup_items_; }
  const std::vector<tesk_menu_item>& items() const { return items_; }
  int changes() const { return changes_; }   // bumped by every change, for the menus to rebuild

private:
  std::vector<tesk_menu_item> items_;
  int popup_items_ = 0;
  int changes_ = 0;
};
