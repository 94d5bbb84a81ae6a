#pragma once
// The check marks of the menu items, kept until the menus exist: the settings
// store sets them through the frame's listener and the menus read them when built.

class tesk_menu_checks
{
public:
  static constexpr int item_capacity = 128;   // menu item numbers 0..127

  // Radio items are set one by one by the store, so no group logic is needed here.
  void set(int item, int checked)
  {
    if (item >= 0 && item < item_capacity)
      checked_[item] = checked ? 1 : 0;
  }
  // 1 when the item is checked; 0 for unknown items.
  int checked(int item) const { return item >= 0 && item < item_capacity ? checked_[item] : 0; }

private:
  int checked_[item_capacity] = {};
};
