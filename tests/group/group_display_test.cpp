#include "client/config/rconfig.h"
#include "client/layout/mw_layout.h"
#include "client/panels/group/group_display.h"
#include "support/config_home.h"
#include "support/panel_pixels.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

class GroupDisplay : public testing::Test
{
protected:
  void SetUp() override
  {
    RConfig::forget_all();
    load_system_config();
    RConfig::SetGroupStatus(TESK_GROUP_VERTICAL);
    RConfig::SetLayout(TESK_LAYOUT_LEFT_TOP);
    frame = new wxFrame(nullptr, wxID_ANY, "group");
    frame->SetClientSize(400, 300);
    group = new tesk_group_display(frame, wxID_ANY, "group display");
    group->SetSize(2, 50, 160, 1);
    group->set_changed_hook([this] { changes++; });
  }
  void TearDown() override
  {
    frame->Destroy();
    RConfig::forget_all();
  }

  config_home home;
  pinned_fonts fonts;
  wxFrame* frame = nullptr;
  tesk_group_display* group = nullptr;
  int changes = 0;
};

TEST_F(GroupDisplay, AGroupShowsThePanelAtItsHeightAndEmptyDataHidesIt)
{
  group->update("10 20 30 40 50 60 Bob\n10 20 30 40 50 60 .Sam\n");
  EXPECT_TRUE(group->IsShown());
  EXPECT_EQ(group->GetSize().GetHeight(), tesk_group_height(group->members(), group->rows()));
  EXPECT_EQ(group->GetPosition(), wxPoint(2, 50)) << "the top stays in the top-left layout";
  group->update("");
  EXPECT_FALSE(group->IsShown());
  EXPECT_EQ(group->member_count(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(GroupDisplay, TheGroupStatusSettingOffKeepsItHidden)
{
  RConfig::SetGroupStatus(TESK_GROUP_OFF);
  group->update("10 20 30 40 50 60 Bob\n");
  EXPECT_FALSE(group->IsShown());
  EXPECT_EQ(group->member_count(), 1);
}

TEST_F(GroupDisplay, TheBottomStaysInTheBottomLeftLayout)
{
  RConfig::SetLayout(TESK_LAYOUT_LEFT_BOTTOM);
  group->SetSize(2, 200, 160, 30);
  group->update("10 20 30 40 50 60 Bob\n");
  const int h = group->GetSize().GetHeight();
  EXPECT_EQ(group->GetPosition().y + h, 230);
  EXPECT_EQ(group->reposition_window(), 0) << "already at its height";
}

TEST_F(GroupDisplay, AHugeGroupIsCappedToTheWindow)
{
  std::string data;
  for (int i = 0; i < 60; i++)
    data += "10 20 30 40 50 60 Member\n";
  group->update(data.c_str());
  EXPECT_EQ(group->member_count(), 60);
  EXPECT_LE(group->GetSize().GetHeight(), frame->GetClientSize().GetHeight());
  tesk_bitmap b(160, group->GetSize().GetHeight());
  group->repaint_dc(b);
}

TEST_F(GroupDisplay, TooltipNamesTheMemberUnderThePointer)
{
  group->update("10 20 30 40 50 60 Bob\n10 20 30 40 50 60 Carl\n");
  const int full = group->rows().full;
  EXPECT_EQ(group->tooltip_at(1), "Status for group member 'Bob'.");
  EXPECT_EQ(group->tooltip_at(full + 2), "Status for group member 'Carl'.");
  EXPECT_EQ(group->tooltip_at(0), "");
  EXPECT_EQ(group->tooltip_at(2 * full + 5), "");
}

TEST_F(GroupDisplay, ResetHidesAndForgets)
{
  group->update("10 20 30 40 50 60 Bob\n");
  group->reset();
  EXPECT_FALSE(group->IsShown());
  EXPECT_EQ(group->member_count(), 0);
}

// The real panel, recording each paint it asks the toolkit for.
class recording_group : public tesk_group_display
{
public:
  using tesk_group_display::tesk_group_display;
  void Refresh(bool erase, const wxRect* rect) override
  {
    paints_asked++;
    tesk_group_display::Refresh(erase, rect);
  }
  int paints_asked = 0;
};

TEST_F(GroupDisplay, TheSameListAgainNeedsNoPaintNorLayout)
{
  auto* recorded = new recording_group(frame, wxID_ANY, "recorded group");
  int relayouts = 0;
  recorded->set_changed_hook([&] { relayouts++; });
  const char* list = "10 20 30 40 50 60 Bob\n10 20 30 40 50 60 .Sam\n";
  recorded->update(list);
  ASSERT_EQ(relayouts, 1);
  const int paints = recorded->paints_asked;
  recorded->update(list);
  EXPECT_EQ(relayouts, 1) << "same members";
  EXPECT_EQ(recorded->paints_asked, paints);
  recorded->update("11 20 30 40 50 60 Bob\n10 20 30 40 50 60 .Sam\n");
  EXPECT_EQ(relayouts, 2) << "Bob was hit";
  EXPECT_GT(recorded->paints_asked, paints);
  RConfig::SetGroupStatus(TESK_GROUP_OFF);
  recorded->update("11 20 30 40 50 60 Bob\n10 20 30 40 50 60 .Sam\n");
  EXPECT_FALSE(recorded->IsShown()) << "the setting switched off meanwhile";
  recorded->reset();
  RConfig::SetGroupStatus(TESK_GROUP_VERTICAL);
  recorded->update("11 20 30 40 50 60 Bob\n10 20 30 40 50 60 .Sam\n");
  EXPECT_EQ(recorded->member_count(), 2) << "after a reset the same list is taken again";
  EXPECT_TRUE(recorded->IsShown());
}

}  // namespace
