// Popup windows as the server drives them: definition, diversion, toggling,
// closing, the menu model, hostile names and sizes, remembered places.

#include "client/config/menu_ids.h"
#include "client/config/rconfig.h"
#include "client/panels/popups/popup_manager.h"
#include "client/tags/output_routing.h"
#include "support/kept_text.h"
#include "client/widgets/themes.h"
#include "support/config_home.h"
#include "support/log_capture.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class recording_host : public tesk_popup_host
{
public:
  explicit recording_host(tesk_output_routing& routing) : routing_(routing) {}
  void popup_send_command(const char* line) override { sent.push_back(line); }
  void popup_display_closing(tesk_output_sink* display) override
  {
    closing.push_back(display);
    routing_.forget_display(display);
  }

  std::vector<std::string> sent;
  std::vector<tesk_output_sink*> closing;

private:
  tesk_output_routing& routing_;
};

class Popups : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(home.config_dir().empty());
    initialize_themes();
    reset_theme(theme_number_blue, theme_number_blue);
    tesk_create_global_fonts("DejaVu Sans Mono");
    RConfig::forget_all();
    load_system_config();
    frame = new wxFrame(nullptr, wxID_ANY, "popup test", wxDefaultPosition, wxSize(800, 600));
    frame->Show();
    manager.reset(new tesk_popup_manager(frame, host));
    manager->set_screen_size(1280, 800);
    manager->SetSize(0, 550, 600, tesk_popup_manager::bar_height);
    manager->Show(1);
  }

  void TearDown() override
  {
    manager.reset();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    RConfig::forget_all();
    tesk_destroy_global_fonts();
  }

  void create(const std::string& data) { manager->create_window(data.c_str()); }
  std::string text_of(const char* name)
  {
    tesk_popup_window* w = manager->find_window(name);
    return w ? w->display->text_control->view.lines().all_text() : std::string("(none)");
  }
  void write(const char* text) { routing.display_socket_data(text, (int)strlen(text), 1, 0); }

  config_home home;
  tesk_kept_text main_output;
  tesk_output_routing routing{main_output};
  recording_host host{routing};
  wxFrame* frame = nullptr;
  std::unique_ptr<tesk_popup_manager> manager;
};

TEST_F(Popups, CreateMakesAHiddenWindowAButtonAndAMenuItem)
{
  create("score\nYour score\n40 12\nscore\nnoscroll\n");
  tesk_popup_window* w = manager->find_window("score");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(w->GetTitle(), "Your score");
  EXPECT_EQ(w->GetName(), "popup window Your score");
  EXPECT_EQ(w->display->GetName(), "popup window Your score display");
  EXPECT_EQ(w->refresh_command(), "score");
  EXPECT_FALSE(w->display->scroll_bar->IsShown()) << "noscroll";
  EXPECT_EQ(w->GetPosition(), wxPoint(48, 48));
  int cw = 0, ch = 0;
  w->display->text_control->view.get_character_pixel_sizes(&cw, &ch);
  EXPECT_EQ(w->GetClientSize(), wxSize(40 * cw + 4, 12 * ch + ch / 2 + 2));
  tesk_popup_manager::popup* p = manager->find("score");
  EXPECT_TRUE(p->button->IsShown());
  EXPECT_EQ(p->button->GetPosition(), wxPoint(4, 554));
  EXPECT_EQ(p->button->GetSize(), wxSize(39, 39));
  ASSERT_NE(manager->menu().find(p->menu_id), nullptr);
  EXPECT_EQ(manager->menu().find(p->menu_id)->label, "score");
  EXPECT_TRUE(host.sent.empty()) << "nothing is sent until the player opens it";
}

TEST_F(Popups, ADuplicateNameKeepsTheFirstWindow)
{
  create("who\nFirst title\n30 5\nwho\n\n");
  tesk_popup_window* first = manager->find_window("who");
  create("who\nSecond title\n80 40\nwho -all\nmenuonly\n");
  EXPECT_EQ(manager->count(), 1);
  EXPECT_EQ(manager->find_window("who"), first);
  EXPECT_EQ(first->GetTitle(), "First title");
  EXPECT_EQ(first->refresh_command(), "who");
  EXPECT_EQ(manager->menu().popup_items(), 1);
}

TEST_F(Popups, DivertAndAppendFillThePopupNotTheMainOutput)
{
  create("who\nWho\n30 5\nwho\n\n");
  write("before ");
  ASSERT_EQ(routing.divert(manager->find_display("who")), 1);
  write("Alice\nBob\n");
  routing.undivert();
  write("after");
  EXPECT_EQ(main_output.text, "before after");
  EXPECT_NE(text_of("who").find("Alice\nBob"), std::string::npos);

  ASSERT_EQ(routing.divert(manager->find_display("who")), 1);
  write("Carl\n");
  routing.undivert();
  EXPECT_EQ(text_of("who").find("Alice"), std::string::npos) << "divert starts the popup afresh";
  ASSERT_EQ(routing.append(manager->find_display("who")), 1);
  write("Dora\n");
  routing.unappend();
  EXPECT_NE(text_of("who").find("Carl\nDora"), std::string::npos) << "append keeps what was there";
}

TEST_F(Popups, TogglingTellsTheServerAndFollowsTheWindow)
{
  create("score\nScore\n40 12\nscore\n\n");
  tesk_popup_manager::popup* p = manager->find("score");
  manager->toggle_window(1);
  EXPECT_TRUE(p->window->IsShown());
  EXPECT_EQ(p->button->state(), 1);
  EXPECT_EQ(manager->menu().find(p->menu_id)->checked, 1);
  EXPECT_EQ(host.sent, (std::vector<std::string>{"rvlwindow open score", "score"}));

  // The close box hides the window; it is never destroyed.
  p->window->Close();
  EXPECT_FALSE(p->window->IsShown());
  EXPECT_EQ(manager->find_window("score"), p->window);
  EXPECT_EQ(p->button->state(), 0);
  EXPECT_EQ(manager->menu().find(p->menu_id)->checked, 0);
  EXPECT_EQ(host.sent.back(), "rvlwindow close score");

  EXPECT_EQ(manager->menu_choice(p->menu_id), 1);
  EXPECT_TRUE(p->window->IsShown()) << "the menu item toggles it by id";
  EXPECT_EQ(manager->menu_choice(TESK_MENU_POPUP_LAST), 0);
}

TEST_F(Popups, KeyNumbersCountBarPopupsNewestFirstThenMenuOnly)
{
  create("a\nA\n10 2\na\n\n");
  create("m\nM\n10 2\nm\nmenuonly\n");
  create("b\nB\n10 2\nb\n\n");
  EXPECT_FALSE(manager->find("m")->button->IsShown()) << "menu-only popups have no bar button";
  EXPECT_EQ(manager->find("b")->button->GetPosition().x, 4);
  EXPECT_EQ(manager->find("a")->button->GetPosition().x, 4 + 39 + 4);
  manager->toggle_window(3);
  EXPECT_TRUE(manager->find_window("m")->IsShown());
  manager->toggle_window(1);
  EXPECT_TRUE(manager->find_window("b")->IsShown());
  for (int k : {0, -1, 4})
    manager->toggle_window(k);
  EXPECT_FALSE(manager->find_window("a")->IsShown());
}

TEST_F(Popups, ClearingThePopupBeingWrittenReturnsTextToTheMainOutput)
{
  create("who\nWho\n30 5\nwho\n\n");
  tesk_output_sink* display = manager->find_display("who");
  routing.divert(display);
  write("half a list");
  manager->clear();
  EXPECT_EQ(host.closing, (std::vector<tesk_output_sink*>{display}));
  EXPECT_FALSE(routing.diverted());
  write("rest");
  EXPECT_EQ(main_output.text, "rest") << "no destroyed display is written to";
  EXPECT_EQ(manager->find_display("who"), nullptr);
  ASSERT_EQ(manager->menu().items().size(), 1u);
  EXPECT_EQ(manager->menu().items()[0].id, TESK_MENU_POPUPS_NOT_CONNECTED);

  create("who\nWho again\n30 5\nwho\n\n");
  ASSERT_NE(manager->find_window("who"), nullptr) << "a popup is defined anew after a clear";
  EXPECT_EQ(manager->find_window("who")->GetTitle(), "Who again");
}

TEST_F(Popups, HostileNamesAndSizes)
{
  log_capture log;
  create("&Quit\tCtrl+Q\nEvil\n10 2\nquit\n\n");
  EXPECT_EQ(manager->count(), 0) << "a tab in the name is refused";
  create("&Quit\nEvil\n10 2\nquit\n\n");
  ASSERT_EQ(manager->count(), 1);
  EXPECT_EQ(manager->menu().find(manager->find("&Quit")->menu_id)->label, "&&Quit");

  create("huge\nHuge\n99999 99999\nhuge\n\n");
  tesk_popup_window* w = manager->find_window("huge");
  ASSERT_NE(w, nullptr);
  EXPECT_LE(w->GetClientSize().GetWidth(), 1280);
  EXPECT_LE(w->GetClientSize().GetHeight(), 800);

  for (int i = 0; i < tesk_popup_manager::max_popups + 3; i++)
    create("p" + std::to_string(i) + "\nP\n10 2\np\n\n");
  EXPECT_EQ(manager->count(), tesk_popup_manager::max_popups);
  EXPECT_TRUE(log.contains("popups already"));
  EXPECT_EQ(manager->menu().popup_items(), tesk_popup_menu_model::max_popup_items);
}

TEST_F(Popups, APopupKeepsABoundedAmountOfText)
{
  create("log\nLog\n80 20\nlog\n\n");
  routing.append(manager->find_display("log"));
  const std::string line(999, 'l');
  for (int i = 0; i < 2200; i++)
    write((std::to_string(i) + line + "\n").c_str());
  routing.unappend();
  tesk_popup_window* w = manager->find_window("log");
  EXPECT_GE(w->sink.budget.trims(), 1);
  EXPECT_NE(text_of("log").find("2199" + line), std::string::npos);
  EXPECT_EQ(text_of("log").find("\n0" + line), std::string::npos);
}

TEST_F(Popups, PlacesAndSizesAreSavedAndRestored)
{
  create("score\nScore\n40 12\nscore\n\n");
  tesk_popup_window* w = manager->find_window("score");
  w->Move(300, 200);
  w->SetSize(333, 222);
  manager->clear();   // saves first
  popup_data stored = RConfig::GetPopupData("score");
  EXPECT_EQ(stored.x, 300);
  EXPECT_EQ(stored.y, 200);
  EXPECT_EQ(stored.width, 333);
  EXPECT_EQ(stored.height, 222);
  EXPECT_EQ(stored.text_width, 40);

  create("score\nScore\n10 3\nscore\n\n");
  w = manager->find_window("score");
  EXPECT_EQ(w->GetPosition(), wxPoint(300, 200));
  EXPECT_EQ(w->GetSize(), wxSize(333, 222)) << "the stored size wins over the server's columns and rows";
  EXPECT_EQ(RConfig::GetPopupData("score").text_width, 10) << "the server's columns are still stored";
  EXPECT_EQ(RConfig::GetPopupData("score").text_height, 3);
}

TEST_F(Popups, PlacesOffASmallerScreenComeBackOnScreen)
{
  popup_data far;
  far.reset("far");
  far.x = 1700;
  far.y = 1000;
  far.width = 3000;
  far.height = 2000;
  RConfig::SavePopupData(far);
  manager->set_screen_size(1024, 768);
  create("far\nFar\n40 12\nfar\n\n");
  tesk_popup_window* w = manager->find_window("far");
  EXPECT_EQ(w->GetPosition(), wxPoint(48, 48));
  EXPECT_LE(w->GetSize().GetWidth(), 1024);
  EXPECT_LE(w->GetSize().GetHeight(), 768);

  w->Move(-700, 100);
  log_capture log;
  manager->toggle_window(1);
  EXPECT_EQ(w->GetPosition(), wxPoint(48, 100)) << "opening checks the place again";
  EXPECT_TRUE(log.contains("X value -700 too near display edge 1024, resetting."));
}

TEST_F(Popups, ResetPositionsMovesEveryWindowHome)
{
  create("a\nA\n20 4\na\n\n");
  create("b\nB\n30 6\nb\n\n");
  manager->find_window("a")->Move(500, 400);
  manager->find_window("b")->SetSize(400, 300);
  manager->save_positions();
  EXPECT_EQ(manager->menu_choice(TESK_MENU_POPUP_RESET), 1);
  int cw = 0, ch = 0;
  manager->find_window("b")->display->text_control->view.get_character_pixel_sizes(&cw, &ch);
  EXPECT_EQ(manager->find_window("a")->GetPosition(), wxPoint(48, 48));
  EXPECT_EQ(manager->find_window("b")->GetClientSize(), wxSize(30 * cw + 4, 6 * ch + ch / 2 + 2));
  popup_data a = RConfig::GetPopupData("a");
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.width, 0);
  EXPECT_EQ(a.text_width, 20);
}

TEST_F(Popups, ButtonFaceShowsWhetherItsWindowIsOpen)
{
  const tesk_color frame_colour = current_button_theme->color[theme_frame];
  const tesk_color plain = current_button_theme->color[theme_plain_background];
  const tesk_color highlighted = current_button_theme->color[theme_highlighted_background];
  tesk_bitmap up(39, 39), down(39, 39);
  tesk_popup_draw_button(up, "score", 0, global_button_small_font);
  tesk_popup_draw_button(down, "score", 1, global_button_small_font);
  auto same = [](const tesk_color& a, const tesk_color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  };
  EXPECT_TRUE(same(up.GetColor(2, 36), plain));
  EXPECT_TRUE(same(down.GetColor(2, 36), highlighted));
  EXPECT_TRUE(same(up.GetColor(0, 10), frame_colour));
  EXPECT_TRUE(same(down.GetColor(1, 10), frame_colour)) << "a second frame line while pressed";
  EXPECT_FALSE(same(up.GetColor(1, 10), frame_colour));
}

}  // namespace
