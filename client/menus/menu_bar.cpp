#include "client/menus/menu_bar.h"

#include "client/config/menu_ids.h"
#include "client/menus/menu_actions.h"
#include "client/menus/menu_labels.h"
#include "client/menus/menu_table.h"
#include "tesk_client_core/debug_log.h"

#include <wx/menu.h>

namespace {

constexpr const char* popups_title = "&Popups";

int popups_menu_index()
{
  int index = -1;
  for (int i = 0; i < tesk_menu_row_count; i++) {
    if (tesk_menu_rows[i].kind != TESK_ROW_MENU)
      continue;
    index++;
    if (wxString(tesk_menu_rows[i].label) == popups_title)
      return index;
  }
  return -1;
}

void add_row(wxMenu* menu, const tesk_menu_row& row, const std::function<int(int)>& checked)
{
  wxMenuItem* item = nullptr;
  switch (row.kind) {
    case TESK_ROW_SEPARATOR: menu->AppendSeparator(); return;
    case TESK_ROW_NORMAL: menu->Append(row.id, row.label); return;
    case TESK_ROW_DISABLED: menu->Append(row.id, row.label)->Enable(false); return;
    case TESK_ROW_CHECK: item = menu->AppendCheckItem(row.id, row.label); break;
    case TESK_ROW_RADIO: item = menu->AppendRadioItem(row.id, row.label); break;
    default: return;
  }
  if (checked(row.id))
    item->Check(true);
}

void add_not_connected(wxMenu* menu)
{
  const tesk_menu_row* row = tesk_menu_row_for(TESK_MENU_POPUPS_NOT_CONNECTED);
  menu->Append(row->id, row->label)->Enable(false);
}

}  // namespace

wxMenuBar* tesk_build_menu_bar(const std::function<int(int)>& checked)
{
  wxMenuBar* bar = new wxMenuBar();
  wxMenu* menu = nullptr;
  wxMenu* top = nullptr;
  const char* sub_label = nullptr;
  for (int i = 0; i < tesk_menu_row_count; i++) {
    const tesk_menu_row& row = tesk_menu_rows[i];
    if (row.kind == TESK_ROW_MENU) {
      menu = top = new wxMenu();
      bar->Append(top, row.label);
    } else if (row.kind == TESK_ROW_SUBMENU) {
      menu = new wxMenu();
      sub_label = row.label;
    } else if (row.kind == TESK_ROW_SUBMENU_END) {
      top->AppendSubMenu(menu, sub_label);
      menu = top;
    } else {
      add_row(menu, row, checked);
    }
  }
  // A radio group selects its first item by itself: one whose stored value
  // matches no item shows none checked.
  for (int i = 0; i < tesk_menu_row_count; i++)
    if (tesk_menu_rows[i].kind == TESK_ROW_RADIO && !checked(tesk_menu_rows[i].id))
      bar->Check(tesk_menu_rows[i].id, false);
  tesk_menu_bar_enable_map_items(bar, checked(TESK_MENU_AUTOMAP_DISPLAY));
  return bar;
}

void tesk_menu_bar_set_check(wxMenuBar* bar, int id, int checked)
{
  if (!bar)
    return;
  wxMenuItem* item = bar->FindItem(id);
  if (!item || !item->IsCheckable())
    return;
  item->Check(checked != 0);
}

void tesk_menu_bar_enable_map_items(wxMenuBar* bar, int automap_enabled)
{
  if (!bar)
    return;
  for (int id = TESK_MENU_MAP_BIG; id <= TESK_MENU_MAP_DECREASE; id++)
    if (tesk_menu_needs_automap(id) && bar->FindItem(id))
      bar->Enable(id, automap_enabled != 0);
}

int tesk_rebuild_popups_menu(wxMenuBar* bar, const std::vector<tesk_popup_menu_item>& items)
{
  int index = popups_menu_index();
  if (!bar || index < 0)
    return 0;
  wxMenu* menu = bar->GetMenu(index);
  while (menu->GetMenuItemCount() > 0)
    menu->Destroy(menu->FindItemByPosition(0));
  int placed = 0;
  for (const tesk_popup_menu_item& item : items) {
    if (item.id == 0) {
      menu->AppendSeparator();
      continue;
    }
    if ((item.id < TESK_MENU_POPUP_FIRST || item.id > TESK_MENU_POPUP_LAST) && item.id != TESK_MENU_POPUP_RESET) {
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_rebuild_popups_menu(), id %d is not a popup item.\n", item.id);
      continue;
    }
    // Popup names come from the server; the reset item's label is the client's own.
    const std::string label =
      item.id == TESK_MENU_POPUP_RESET ? item.label : tesk_menu_label_from_server(item.label.c_str());
    menu->Append(item.id, wxString::FromAscii(label.c_str()));
    placed++;
  }
  if (!placed) {
    while (menu->GetMenuItemCount() > 0)
      menu->Destroy(menu->FindItemByPosition(0));
    add_not_connected(menu);
  }
  return placed;
}
