// The menu bar on a real frame: an item toggles a panel and the layout follows,
// the check marks follow the settings wherever they change, the Popups hook,
// the saved log, and against the practice server the close request while
// playing, the settings report and the server's config command.
#include "client/config/menu_ids.h"
#include "client/frame/log_file_save.h"
#include "client/output/main_output_window.h"
#include "support/main_frame.h"
#include "support/temp_dir.h"

#include <wx/menu.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Set while the client must not quit: an exit then fails the test program.
int exit_forbidden = 0;

void fail_forbidden_exit()
{
  if (!exit_forbidden)
    return;
  fprintf(stderr, "the client quit while it must stay\n");
  _exit(3);
}

class MenusEndToEnd : public main_frame_test
{
protected:
  void choose(int id)
  {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
  }
  wxMenuBar* bar() { return frame->GetMenuBar(); }
  std::string output() const { return session.output(); }
};

TEST_F(MenusEndToEnd, TheBarHasItsSevenMenus)
{
  ASSERT_NE(bar(), nullptr);
  ASSERT_EQ(bar()->GetMenuCount(), 7u);
  const char* titles[] = {"&File", "&Preferences", "&Themes", "&Popups", "&Maps", "Online &Info", "&Help"};
  for (int i = 0; i < 7; i++)
    EXPECT_EQ(bar()->GetMenuLabel(i), titles[i]);
  wxMenuItem* not_connected = bar()->FindItem(TESK_MENU_POPUPS_NOT_CONNECTED);
  ASSERT_NE(not_connected, nullptr);
  EXPECT_FALSE(not_connected->IsEnabled());
}

TEST_F(MenusEndToEnd, HintButtonsItemTogglesThePanelAndTheLayoutFollows)
{
  RConfig::SetHintButton(1);
  frame->resize();
  EXPECT_TRUE(bar()->IsChecked(TESK_MENU_HINT_BUTTONS));
  EXPECT_EQ(frame->panels().current_layout().hint_buttons_shown, 1);
  choose(TESK_MENU_HINT_BUTTONS);
  EXPECT_EQ(RConfig::GetHintButton(), 0);
  EXPECT_FALSE(bar()->IsChecked(TESK_MENU_HINT_BUTTONS));
  EXPECT_EQ(frame->panels().current_layout().hint_buttons_shown, 0);
  EXPECT_EQ(frame->config_update_pending(), 1);
  choose(TESK_MENU_HINT_BUTTONS);
  EXPECT_EQ(frame->panels().current_layout().hint_buttons_shown, 1);
}

TEST_F(MenusEndToEnd, ItemsWhoseSetterChecksNothingStillShowTheSetting)
{
  struct row
  {
    int id;
    int (*get)();
    void (*set)(int);
  };
  const row rows[] = {
    {TESK_MENU_CHANNEL_WINDOW, RConfig::GetChannelWindow, RConfig::SetChannelWindow},
    {TESK_MENU_CHANNEL_DUPE, RConfig::GetChannelDupe, RConfig::SetChannelDupe},
    {TESK_MENU_AUTOMAP_DOCKED, RConfig::GetAutomapDocked, RConfig::SetAutomapDocked},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.id);
    int before = r.get() ? 1 : 0;
    bar()->Check(r.id, !before);   // what the toolkit does when the item is chosen
    choose(r.id);
    EXPECT_EQ(r.get() ? 1 : 0, !before);
    EXPECT_EQ(bar()->IsChecked(r.id), !before);
    bar()->Check(r.id, before);
    choose(r.id);
    EXPECT_EQ(bar()->IsChecked(r.id), before != 0);
  }
}

TEST_F(MenusEndToEnd, LayoutRadioMovesTheOutputAndChecksItsItem)
{
  choose(TESK_MENU_LAYOUT_EMBEDDED);
  tesk_layout before = frame->panels().current_layout();
  choose(TESK_MENU_LAYOUT_LEFT_TOP);
  EXPECT_EQ(RConfig::GetLayout(), 1);
  EXPECT_TRUE(bar()->IsChecked(TESK_MENU_LAYOUT_LEFT_TOP));
  EXPECT_FALSE(bar()->IsChecked(TESK_MENU_LAYOUT_EMBEDDED));
  EXPECT_NE(frame->panels().current_layout().left, before.left);
}

TEST_F(MenusEndToEnd, ChecksFollowSettingsChangedElsewhere)
{
  RConfig::SetStatusBar(0);
  EXPECT_FALSE(bar()->IsChecked(TESK_MENU_STATUS_BAR));
  RConfig::SetStatusBar(1);
  EXPECT_TRUE(bar()->IsChecked(TESK_MENU_STATUS_BAR));
  RConfig::SetBackgroundStyle(5);
  EXPECT_TRUE(bar()->IsChecked(TESK_MENU_STYLE_MAZE3));
  frame->view().set_automap_display_enable(0);
  EXPECT_FALSE(bar()->IsEnabled(TESK_MENU_MAP_BIG));
  frame->view().set_automap_display_enable(1);
  EXPECT_TRUE(bar()->IsEnabled(TESK_MENU_MAP_BIG));
  EXPECT_TRUE(bar()->IsChecked(TESK_MENU_AUTOMAP_DISPLAY));
}

TEST_F(MenusEndToEnd, UrlLinkingAndCompactModeReachTheMainOutput)
{
  RConfig::SetUrlHotlinking(1);
  RConfig::SetCompactMode(0);
  int height = 0, width = 0;
  frame->main_output->text_control->view.get_character_pixel_sizes(&width, &height);
  choose(TESK_MENU_COMPACT_FONT);
  int compact_height = 0;
  frame->main_output->text_control->view.get_character_pixel_sizes(&width, &compact_height);
  EXPECT_EQ(compact_height, height - 1);
  choose(TESK_MENU_URL_LINKING);
  EXPECT_EQ(RConfig::GetUrlHotlinking(), 0);
  EXPECT_FALSE(bar()->IsChecked(TESK_MENU_URL_LINKING));
}

TEST_F(MenusEndToEnd, PopupsMenuRebuildsFromItemsAndFallsBackToNotConnected)
{
  int placed = frame->menus().rebuild_popups_menu({{94, "Inventory"}, {0, ""}, {95, "&Spells\tCtrl+Q"},
                                                   {111, "Reset Popups"}, {5, "Not a popup"}});
  EXPECT_EQ(placed, 3);
  wxMenu* popups = bar()->GetMenu(3);
  EXPECT_EQ(popups->GetMenuItemCount(), 4u);
  EXPECT_EQ(popups->FindItem(95)->GetItemLabel(), "&&Spells Ctrl+Q");
  int chosen = 0;
  frame->menus().set_popup_menu_handler([&](int id) { chosen = id; });
  choose(95);
  EXPECT_EQ(chosen, 95);
  EXPECT_EQ(frame->menus().rebuild_popups_menu({}), 0);
  EXPECT_EQ(popups->GetMenuItemCount(), 1u);
  EXPECT_NE(popups->FindItem(TESK_MENU_POPUPS_NOT_CONNECTED), nullptr);
}

TEST_F(MenusEndToEnd, SavedLogGoesToTheChosenNameWithItsExtension)
{
  temp_dir dir;
  frame->display_write("a line worth keeping\n");
  std::string path = tesk_log_file_path(dir.path() + "/my log", TESK_LOG_FORMAT_TEXT);
  EXPECT_EQ(path, dir.path() + "/my log.txt");
  EXPECT_EQ(frame->menus().save_log_to(path, TESK_LOG_FORMAT_TEXT), 1);
  EXPECT_NE(dir.read_file("my log.txt").find("a line worth keeping"), std::string::npos);
  EXPECT_NE(output().find("Plain text log saved to file '"), std::string::npos);
  // Plain text even when the name says html: the chosen filter decides.
  EXPECT_EQ(frame->menus().save_log_to(dir.path() + "/x.html", TESK_LOG_FORMAT_TEXT), 1);
  EXPECT_EQ(dir.read_file("x.html").find("<"), std::string::npos);
  EXPECT_EQ(frame->menus().save_log_to(dir.path() + "/missing/x.html", TESK_LOG_FORMAT_HTML), 0);
  EXPECT_NE(output().find("Error - unable to open file '"), std::string::npos);
}

TEST(LogFilePath, ExtensionAddedOnlyWhenTheNameHasNone)
{
  EXPECT_EQ(tesk_log_file_path("/tmp/log", TESK_LOG_FORMAT_HTML), "/tmp/log.html");
  EXPECT_EQ(tesk_log_file_path("/tmp/log", TESK_LOG_FORMAT_TEXT), "/tmp/log.txt");
  EXPECT_EQ(tesk_log_file_path("/tmp/log.htm", TESK_LOG_FORMAT_TEXT), "/tmp/log.htm");
  EXPECT_EQ(tesk_log_file_path("/tmp/.hidden", TESK_LOG_FORMAT_TEXT), "/tmp/.hidden.txt");
  EXPECT_EQ(tesk_log_file_path("/tmp/dir.d/log", TESK_LOG_FORMAT_HTML), "/tmp/dir.d/log.html");
  EXPECT_EQ(tesk_log_file_path("/tmp/caf\xc3\xa9", TESK_LOG_FORMAT_HTML), "/tmp/caf\xc3\xa9.html");
}

TEST_F(MenusEndToEnd, AgainstThePracticeServer)
{
  ASSERT_EQ(1, session.start_server());
  // A frame made after the address is set connects there.
  destroy_frame();
  ASSERT_EQ(1, session.open_frame());
  ASSERT_TRUE(session.connect());
  session.log_in("Wanderer");
  ASSERT_TRUE(session.pump_until([&] { return frame->login_state() == 2 && frame->config_update_pending() == 0; }))
    << "no log-in, or the settings report was never sent";

  // The server switches the hint buttons off; the menu and the layout follow.
  RConfig::SetHintButton(1);
  frame->handle_async_control_command("config hint_buttons disable", 0);
  ASSERT_TRUE(session.pump_until([&] { return RConfig::GetHintButton() == 0; })) << output();
  EXPECT_FALSE(bar()->IsChecked(TESK_MENU_HINT_BUTTONS));
  EXPECT_EQ(frame->panels().current_layout().hint_buttons_shown, 0);

  // "Disconnect" while playing asks first; nothing is sent yet.
  choose(TESK_MENU_DISCONNECT);
  EXPECT_TRUE(frame->menus().dialogs().dialog(TESK_DIALOG_DISCONNECT)->IsShown());
  EXPECT_TRUE(frame->connection_is_up());
  frame->menus().dialogs().dialog(TESK_DIALOG_DISCONNECT)->Hide();

  // Closing the window while playing sends "quit -check" (the practice server
  // answers whether leaving is safe now) and shows the logoff warning; the window stays.
  EXPECT_FALSE(frame->Close());
  tesk_confirm_dialog* warning = frame->menus().dialogs().dialog(TESK_DIALOG_PGM_EXIT);
  EXPECT_TRUE(warning->IsShown());
  ASSERT_TRUE(session.pump_until_output("You may leave safely now")) << "quit -check never reached the server";
  EXPECT_TRUE(frame->connection_is_up());
  EXPECT_TRUE(frame->IsShown());

  // "&Logoff" logs the character off: the server says farewell and closes; the client stays.
  exit_forbidden = 1;
  atexit(fail_forbidden_exit);
  wxCommandEvent logoff(wxEVT_BUTTON, wxID_OK);
  warning->GetEventHandler()->ProcessEvent(logoff);
  EXPECT_FALSE(warning->IsShown());
  ASSERT_TRUE(session.pump_until([&] { return !frame->connection_is_up(); })) << output();
  EXPECT_NE(output().find("Farewell, Wanderer"), std::string::npos);

  // "&Logoff" again after the connection dropped sends nothing and does not quit the client.
  frame->menus().raise_dialog(TESK_DIALOG_PGM_EXIT);
  warning->GetEventHandler()->ProcessEvent(logoff);
  EXPECT_FALSE(warning->IsShown());
  EXPECT_NE(output().find("no longer connected to the server"), std::string::npos);
  for (int i = 0; i < 15; i++) {
    wxMilliSleep(20);
    wxTheApp->Yield(true);
  }
  EXPECT_TRUE(frame->IsShown()) << "the client must not quit";
  exit_forbidden = 0;
}

}  // namespace
