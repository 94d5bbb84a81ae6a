#pragma once
// The toolkit's menu bar built from the menu table, and the Popups menu that the
// popup manager rebuilds with its windows.

#include <functional>
#include <string>
#include <vector>

class wxMenuBar;

// One entry of the Popups menu: an id from 94 to 109 (a popup window) or 111
// (the reset item), or 0 for a separator. A popup's label is server text: it
// goes through tesk_menu_label_from_server; the reset item's is shown as given.
struct tesk_popup_menu_item
{
  int id;
  std::string label;
};

// The whole bar; every check and radio item set from checked(id).
wxMenuBar* tesk_build_menu_bar(const std::function<int(int)>& checked);

// Sets an item's check mark (radio items: selects it); unknown or plain items are left alone.
void tesk_menu_bar_set_check(wxMenuBar* bar, int id, int checked);

// Enables the map size items only while the automap is on.
void tesk_menu_bar_enable_map_items(wxMenuBar* bar, int automap_enabled);

// Replaces the Popups menu's items; an empty list shows the disabled
// "Not Connected". Items with other ids are skipped and logged. Returns the
// number of items placed.
int tesk_rebuild_popups_menu(wxMenuBar* bar, const std::vector<tesk_popup_menu_item>& items);
