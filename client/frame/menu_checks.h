#pragma once
// The check marks of the menu items: the settings store sets them through the
// frame's listener, the menus read them when built and follow every change.

#include <functional>

class tesk_menu_checks
{
public:
  static constexpr int item_capacity = 128;   // menu item numbers 0..127

  // Radio items are set one by one by the store, so no group logic is needed here.
  void set(int item, int checked)
  {
    if (item < 0 || item >= item_capacity)
      return;
    checked_[item] = checked ? 1 : 0;
    if (observer_)
      observer_(item, checked_[item]);
  }
  // Called after every set (the menu bar); empty for none.
  void set_observer(std::function<void(int item, int checked)> observer) { observer_ = std::move(observer); }
  // 1 when the item is checked; 0 for unknown items.
  int checked(int item) const { return item >= 0 && item < item_capacity ? checked_[item] : 0; }

private:
  int checked_[item_capacity] = {};
  std::function<void(int, int)> observer_;
};
