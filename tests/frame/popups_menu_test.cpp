// The Popups menu of the real menu bar follows the popups the server defines.
#include "client/config/menu_ids.h"
#include "client/protocol/login_state.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <cstring>

namespace {

class PopupsMenu : public main_frame_test
{
protected:
  void tag(const char* name, const char* data) { frame->process_tagged_data(name, data, (int)strlen(data)); }
  // The label of menu item id, or "" when the bar has no such item.
  std::string label(int id)
  {
    wxMenuItem* item = frame->GetMenuBar() ? frame->GetMenuBar()->FindItem(id) : nullptr;
    return item ? item->GetItemLabel().ToStdString() : "";
  }
};

TEST_F(PopupsMenu, ItemsFollowThePopupsWithServerNamesEscaped)
{
  EXPECT_EQ(label(TESK_MENU_POPUPS_NOT_CONNECTED), "Not Connected");
  frame->set_login_state(TESK_LOGIN_PLAYING);
  tag("window_create", "R&D\nResearch\n40 10\nresearch\n\n");
  ASSERT_EQ(frame->panels().popup_manager().count(), 1);
  ASSERT_EQ(frame->panels().popup_manager().menu().popup_items(), 1);
  EXPECT_EQ(label(TESK_MENU_POPUP_FIRST), "R&&D") << "a name can never make a shortcut";
  EXPECT_EQ(label(TESK_MENU_POPUP_RESET), "&Reset Window Positions");
  EXPECT_EQ(label(TESK_MENU_POPUPS_NOT_CONNECTED), "");

  frame->socket_disconnect("Connection to server lost.");
  EXPECT_EQ(label(TESK_MENU_POPUP_FIRST), "");
  EXPECT_EQ(label(TESK_MENU_POPUPS_NOT_CONNECTED), "Not Connected");
}

}  // namespace
