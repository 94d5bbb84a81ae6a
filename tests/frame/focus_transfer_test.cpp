// The keyboard focus goes back to the command line from anything inside the main
// frame, stays with windows floating on it, and the frame's hooks go with it.
#include "client/frame/focus_transfer.h"
#include "client/output/main_output_window.h"
#include "support/main_frame.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Extra top-level windows a row makes; destroyed after the row.
using made_windows = std::vector<wxWindow*>;

wxFrame* floating_frame(tesk_mw* frame, made_windows& made)
{
  wxFrame* f = new wxFrame(frame, wxID_ANY, "floating", wxDefaultPosition, wxSize(200, 200),
                           wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW);
  made.push_back(f);
  return f;
}

wxFrame* separate_frame(made_windows& made)
{
  wxFrame* f = new wxFrame(nullptr, wxID_ANY, "separate");
  made.push_back(f);
  return f;
}

struct focus_case
{
  const char* name;
  wxWindow* (*window)(tesk_mw* frame, made_windows& made);
  int result;
  int forced;     // force_transfer_focus afterwards
};

void PrintTo(const focus_case& c, std::ostream* os)
{
  *os << c.name;
}

class FocusTransfer : public main_frame_test, public testing::WithParamInterface<focus_case>
{
protected:
  void TearDown() override
  {
    for (wxWindow* w : made)
      w->Destroy();
    main_frame_test::TearDown();
  }
  made_windows made;
};

TEST_P(FocusTransfer, WalksToTheFrame)
{
  const focus_case& c = GetParam();
  ASSERT_EQ(frame->focus_transfer_requested(), 0);
  wxWindow* w = c.window(frame, made);
  EXPECT_EQ(transfer_focus_main(w), c.result);
  EXPECT_EQ(frame->focus_transfer_requested(), c.forced);
}

INSTANTIATE_TEST_SUITE_P(
  Windows, FocusTransfer,
  testing::ValuesIn(std::vector<focus_case>{
    {"null_window", [](tesk_mw*, made_windows&) -> wxWindow* { return nullptr; }, 0, 0},
    {"main_frame", [](tesk_mw* f, made_windows&) -> wxWindow* { return f; }, 1, 1},
    {"output_text_control", [](tesk_mw* f, made_windows&) -> wxWindow* { return f->main_output->text_control; }, 1, 1},
    // A vertical scroll bar's style has the float-on-parent bit; it is still a child.
    {"output_scroll_bar", [](tesk_mw* f, made_windows&) -> wxWindow* { return f->main_output->scroll_bar; }, 1, 1},
    {"status_bar_placeholder",
     [](tesk_mw* f, made_windows&) -> wxWindow* { return f->panels().status_bar_window(); }, 1, 1},
    {"float_on_parent_frame", [](tesk_mw* f, made_windows& m) -> wxWindow* { return floating_frame(f, m); }, 0, 0},
    {"child_of_float_on_parent_frame",
     [](tesk_mw* f, made_windows& m) -> wxWindow* { return new wxPanel(floating_frame(f, m)); }, 0, 0},
    {"child_of_separate_frame",
     [](tesk_mw*, made_windows& m) -> wxWindow* { return new wxPanel(separate_frame(m)); }, 1, 0},
    {"separate_frame_without_parent",
     [](tesk_mw*, made_windows& m) -> wxWindow* { return separate_frame(m); }, 0, 0},
  }),
  [](const testing::TestParamInfo<focus_case>& info) { return std::string(info.param.name); });

class FocusHooks : public main_frame_test
{
protected:
  // One 20-ms tick of the frame, as its timer delivers it.
  void tick()
  {
    wxTimer timer(frame, tesk_mw::tick_timer_id);
    wxTimerEvent event(timer);
    frame->GetEventHandler()->ProcessEvent(event);
  }

  // A focus event as the toolkit delivers it; true when a handler let it go on.
  static bool focus_event_skipped(wxWindow* w)
  {
    wxFocusEvent event(wxEVT_SET_FOCUS, w->GetId());
    event.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
  }
};

TEST_F(FocusHooks, PanelsHandTheirFocusToTheCommandLine)
{
  for (wxWindow* w : std::vector<wxWindow*>{frame->main_output->text_control, frame->main_output->scroll_bar,
                                             frame->main_output,
                                             frame->panels().channel_window()->placeholder_display()}) {
    tick();
    ASSERT_EQ(frame->focus_transfer_requested(), 0);
    EXPECT_FALSE(focus_event_skipped(w)) << w->GetName();
    EXPECT_EQ(frame->focus_transfer_requested(), 1) << w->GetName();
  }
}

TEST_F(FocusHooks, TheNextTickRepeatsTheHandOver)
{
  transfer_focus_main(frame->main_output->text_control);
  ASSERT_EQ(frame->focus_transfer_requested(), 1);
  tick();
  EXPECT_EQ(frame->focus_transfer_requested(), 0);
}

TEST_F(FocusHooks, GoneWithTheFrame)
{
  EXPECT_EQ(tesk_focus_handoff, &transfer_focus_main);
  EXPECT_NE(RConfig::listener(), nullptr);
  destroy_frame();
  EXPECT_EQ(tesk_focus_handoff, nullptr);
  EXPECT_EQ(RConfig::listener(), nullptr);
  // A setter after the frame is gone only stores its value.
  RConfig::SetStatusBar(!RConfig::GetStatusBar());
}

}  // namespace
