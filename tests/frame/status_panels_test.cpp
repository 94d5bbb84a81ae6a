#include "client/output/main_output_window.h"
#include "client/output/textctrl.h"
#include "support/main_frame.h"

#include <cstring>

namespace {

class StatusPanelsInFrame : public main_frame_test
{
protected:
  void tag(const char* name, const char* data)
  {
    frame->panels().process_tagged_data(name, data, (int)strlen(data));
  }
  tesk_group_display* group() { return frame->panels().group_display_window(); }
};

TEST_F(StatusPanelsInFrame, TheGroupDocksInTheOutputInTheEmbeddedLayout)
{
  RConfig::SetLayout(TESK_LAYOUT_EMBEDDED);
  RConfig::SetAutomapDocked(0);
  RConfig::SetGroupStatus(TESK_GROUP_VERTICAL);
  tag("login", "Wanderer");
  tag("group", "100 120 50 60 30 30 Wanderer\n90 110 80 100 40 60 Warden\n");
  frame->resize();
  wxWindow* text = frame->main_output->text_control;
  ASSERT_EQ(group()->GetParent(), text);
  EXPECT_EQ(group()->dock_mode, tesk_group_display::dock_inside);
  const int w = text->GetSize().GetWidth();
  EXPECT_EQ(group()->GetPosition(), wxPoint(w - w / 5 - 10, 10));
  EXPECT_EQ(group()->GetSize().GetWidth(), w / 5);
  EXPECT_EQ(group()->GetSize().GetHeight(), tesk_group_height(group()->members(), group()->rows()));
  EXPECT_TRUE(group()->IsShown());

  RConfig::SetGroupStatus(TESK_GROUP_OFF);
  frame->resize();
  EXPECT_FALSE(group()->IsShown()) << "only while the group status setting asks for it";
}

TEST_F(StatusPanelsInFrame, TheGroupSitsBelowADockedAutomap)
{
  RConfig::SetLayout(TESK_LAYOUT_EMBEDDED);
  RConfig::SetAutomapEnable(1);
  RConfig::SetAutomapDocked(1);
  RConfig::SetGroupStatus(TESK_GROUP_VERTICAL);
  tag("login", "Wanderer");
  tag("group", "1 2 3 4 5 6 Bob\n");
  frame->resize();
  tesk_automap_display* map = frame->panels().automap_window();
  const int margin = 2 * map->cell_size();
  const int w = frame->main_output->text_control->GetSize().GetWidth();
  EXPECT_EQ(group()->GetPosition(), wxPoint(w - map->get_x_size() - margin, margin + map->get_y_size() + 10));
  EXPECT_EQ(group()->GetSize().GetWidth(), map->get_x_size());
}

TEST_F(StatusPanelsInFrame, TheGroupEndsInTheOutputHidesItThere)
{
  RConfig::SetLayout(TESK_LAYOUT_EMBEDDED);
  RConfig::SetGroupStatus(TESK_GROUP_HORIZONTAL);
  tag("login", "Wanderer");
  tag("group", "1 2 3 4 5 6 Bob\n");
  ASSERT_TRUE(group()->IsShown());
  tag("group", "");
  EXPECT_FALSE(group()->IsShown());
  EXPECT_EQ(frame->main_output->docked_group_members, 0);
}

TEST_F(StatusPanelsInFrame, TheGroupLeavesTheOutputForTheLeftColumn)
{
  RConfig::SetLayout(TESK_LAYOUT_EMBEDDED);
  RConfig::SetGroupStatus(TESK_GROUP_VERTICAL);
  tag("login", "Wanderer");
  tag("group", "1 2 3 4 5 6 Bob\n");
  frame->resize();
  RConfig::SetLayout(TESK_LAYOUT_LEFT_TOP);
  frame->resize();
  EXPECT_EQ(group()->GetParent(), frame);
  EXPECT_EQ(group()->dock_mode, tesk_group_display::dock_beside);
  EXPECT_EQ(group()->GetPosition().x, frame->panels().current_layout().group_display.rect.x);
}

TEST_F(StatusPanelsInFrame, TagsReachThePanelsAndTheFrozenOutputShowsThePadlock)
{
  tag("login", "Wanderer");
  tag("skystate", "110 3 400 6:40 am");
  tag("icons", "01000");
  EXPECT_EQ(frame->panels().status_bar_window()->sky_bar()->view().minute, 400);
  EXPECT_EQ(frame->panels().status_bar_window()->icon(1), 1);
  tesk_status_bar* bar = frame->panels().status_bar_window();
  EXPECT_EQ(bar->view().frozen, 0);
  frame->view().disable_scrolling();
  EXPECT_EQ(bar->view().frozen, 1);
  frame->view().enable_scrolling();
  EXPECT_EQ(bar->view().frozen, 0);
}

}  // namespace
