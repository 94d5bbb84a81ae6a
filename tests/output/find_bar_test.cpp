#include "client/output/find_bar.h"
#include "client/output/main_output_window.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>

namespace {

struct find_fixture : testing::Test
{
  tesk_font font{12, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "DejaVu Sans Mono",
                 wxFONTENCODING_DEFAULT};
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(700, 500));
  tesk_main_window* pane = new tesk_main_window(frame, wxID_ANY, "main");
  find_fixture()
  {
    pane->set_initial_font(&font);
    pane->SetSize(0, 0, 600, 400);
    for (int i = 0; i < 300; i++)
      pane->write(("line " + std::to_string(i) + (i == 20 ? " the Dragon speaks" : "") + "\n").c_str());
  }
  ~find_fixture() override { frame->Destroy(); }
  int current_line()
  {
    tesk_text_place place;
    return pane->text_control->view.current_match(&place) ? place.line : -1;
  }
};

TEST_F(find_fixture, the_bar_takes_the_bottom_of_the_pane_and_gives_it_back)
{
  const wxSize before = pane->text_control->GetSize();
  pane->open_find_bar("");
  ASSERT_TRUE(pane->find_bar_shown());
  const wxRect text = pane->text_control->GetRect();
  const wxRect bar = pane->find_bar()->GetRect();
  EXPECT_GT(bar.height, 10);
  EXPECT_EQ(text.GetBottom() + 1, bar.GetTop());
  EXPECT_EQ(text.height + bar.height, before.GetHeight());
  EXPECT_EQ(bar.GetBottom(), 400 - 2 - 1);

  pane->close_find_bar();
  EXPECT_FALSE(pane->find_bar_shown());
  EXPECT_EQ(pane->text_control->GetSize(), before);
}

TEST_F(find_fixture, typing_finds_old_text_and_closing_keeps_the_place)
{
  pane->open_find_bar("");
  pane->find_bar()->field()->SetValue("dragon");   // as if typed: a text event per change
  EXPECT_STREQ(pane->find_bar()->status(), "Found");
  EXPECT_EQ(current_line(), 20);
  EXPECT_FALSE(pane->scrolling_enabled()) << "the view froze to show the old line";
  EXPECT_TRUE(pane->text_control->view.line_on_screen(20));
  EXPECT_TRUE(pane->text_control->view.split_shown());

  wxCheckBox* box = pane->find_bar()->case_box();
  box->SetValue(true);   // as if clicked: the box's own event follows
  wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
  click.SetInt(1);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  EXPECT_STREQ(pane->find_bar()->status(), "Not found");
  EXPECT_EQ(current_line(), -1);

  pane->find_bar()->field()->SetValue("line 29");   // "line 29" and "line 290".."line 299"
  ASSERT_EQ(pane->find_bar()->find(0), 1);
  const int first = current_line();
  ASSERT_EQ(pane->find_bar()->find(0), 1);
  EXPECT_LT(current_line(), first) << "previous goes to older text";
  ASSERT_EQ(pane->find_bar()->find(1), 1);
  EXPECT_EQ(current_line(), first) << "next comes back";

  const int scrolled = pane->text_control->view.scroll_line();
  wxKeyEvent escape(wxEVT_KEY_DOWN);
  escape.m_keyCode = WXK_ESCAPE;
  pane->find_bar()->field()->GetEventHandler()->ProcessEvent(escape);
  EXPECT_FALSE(pane->find_bar_shown());
  EXPECT_FALSE(pane->text_control->view.search().active());
  EXPECT_EQ(pane->text_control->view.scroll_line(), scrolled) << "closing keeps the place";
}

TEST_F(find_fixture, opening_with_text_searches_at_once)
{
  pane->open_find_bar("DRAGON");
  EXPECT_EQ(pane->find_bar()->field()->GetValue(), "DRAGON");
  EXPECT_EQ(current_line(), 20);
}

}  // namespace
