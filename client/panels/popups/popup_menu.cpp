#include "client/panels/popups/popup_menu.h"

#include "client/config/menu_ids.h"
#include "tesk_client_core/debug_log.h"

#include <algorithm>

namespace {

constexpr const char* not_connected_label = "Not Connected";
constexpr const char* reset_label = "&Reset Window Positions";

}  // namespace

std::string tesk_menu_label(const char* name)
{
  std::string out;
  for (const char* p = name ? name : ""; *p; p++) {
    const unsigned char c = (unsigned char)*p;
    if (c < 32 || c == 127)
      continue;
    if (c == '&')
      out += '&';
    out += (char)c;
  }
  return out;
}

void tesk_popup_menu_model::clear()
{
  items_.clear();
  tesk_menu_item none;
  none.id = TESK_MENU_POPUPS_NOT_CONNECTED;
  none.label = not_connected_label;
  none.enabled = 0;
  items_.push_back(none);
  popup_items_ = 0;
  changes_++;
}

int tesk_popup_menu_model::add_popup(const char* name)
{
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [](const tesk_menu_item& i) { return i.id == TESK_MENU_POPUPS_NOT_CONNECTED; }),
               items_.end());
  if (!find(TESK_MENU_POPUP_RESET)) {
    items_.push_back(tesk_menu_item());   // the separator
    tesk_menu_item reset;
    reset.id = TESK_MENU_POPUP_RESET;
    reset.label = reset_label;
    items_.push_back(reset);
  }
  changes_++;
  if (popup_items_ >= max_popup_items) {
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::add_popup_menu_item : too many popup windows!\n");
    return 0;
  }
  tesk_menu_item item;
  item.id = TESK_MENU_POPUP_FIRST + popup_items_;
  item.label = tesk_menu_label(name);
  item.checkable = 1;
  items_.insert(items_.begin(), item);
  popup_items_++;
  return item.id;
}

int tesk_popup_menu_model::check(int id, int checked)
{
  for (tesk_menu_item& i : items_) {
    if (i.id == id && i.checkable) {
      i.checked = checked ? 1 : 0;
      changes_++;
      return 1;
    }
  }
  return 0;
}

const tesk_menu_item* tesk_popup_menu_model::find(int id) const
{
  for (const tesk_menu_item& i : items_)
    if (i.id == id && id != 0)
      return &i;
  return nullptr;
}
