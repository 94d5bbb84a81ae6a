#include "client/widgets/embedded_window.h"
#include "client/widgets/transparent_window.h"
#include "support/log_capture.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include <functional>
#include <vector>

namespace {

// A panel that records what the base asks of it and runs a test's step on each tick.
class probe_window : public tesk_embedded_window
{
public:
  probe_window(wxWindow* parent, std::vector<probe_window*>* calls = nullptr, wxSize size = wxSize(20, 20))
      : tesk_embedded_window(parent, wxID_ANY, "probe", wxPoint(0, 0), size, 0), calls_(calls)
  {
  }

  void resize(int size_changed) override { resizes.push_back(size_changed); }
  void repaint_dc(tesk_bitmap& b) override
  {
    paints++;
    b.Clear(fill);
  }
  int animation_callback(int elapsed_ms) override
  {
    elapsed += elapsed_ms;
    if (calls_)
      calls_->push_back(this);
    return step ? step() : keep;
  }

  tesk_bitmap& own_bitmap() { return *bitmap; }

  std::vector<int> resizes;
  int paints = 0;
  int elapsed = 0;
  int keep = 1;
  tesk_color fill = tesk_PURPLE;
  std::function<int()> step;

private:
  std::vector<probe_window*>* calls_;
};

// A panel that leaves the animation step to the base.
class still_window : public tesk_embedded_window
{
public:
  explicit still_window(wxWindow* parent)
      : tesk_embedded_window(parent, wxID_ANY, "still", wxPoint(0, 0), wxSize(5, 5), 0)
  {
  }
  void resize(int) override {}
  void repaint_dc(tesk_bitmap&) override {}
};

// A panel whose animation ends by destroying the panel itself.
class self_destroying_window : public probe_window
{
public:
  using probe_window::probe_window;
  int animation_callback(int elapsed_ms) override
  {
    probe_window::animation_callback(elapsed_ms);
    Destroy();
    return 0;
  }
};

class EmbeddedWindow : public testing::Test
{
protected:
  void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(300, 200)); }
  void TearDown() override
  {
    delete frame;
    // Whatever a test left running must not outlive its windows.
    ASSERT_NO_FATAL_FAILURE(tesk_embedded_window::animation_update(20));
  }

  wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(EmbeddedWindow, BitmapFollowsTheSizeAndIsKeptWhenUnchanged)
{
  auto* w = new probe_window(frame);
  EXPECT_EQ(20, w->get_bitmap().GetWidth());
  w->SetSize(0, 0);
  EXPECT_EQ(1, w->get_bitmap().GetWidth());
  EXPECT_EQ(1, w->get_bitmap().GetHeight());
  w->SetSize(-7, 0);
  w->SetSize(3, 4, 30, 12);
  w->own_bitmap().DrawPixel(29, 11, tesk_YELLOW);
  w->SetSize(3, 4, 30, 12);
  w->ResetSize();
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 1}), w->resizes);
  EXPECT_EQ(tesk_YELLOW, w->get_bitmap().GetColor(29, 11));
  EXPECT_EQ(wxSize(30, 12), w->GetSize());
  EXPECT_EQ(wxPoint(3, 4), w->GetPosition());
}

TEST_F(EmbeddedWindow, SizesBelowOneOrTooLargeAreBounded)
{
  auto* tiny = new probe_window(frame, nullptr, wxSize(-5, 0));
  EXPECT_EQ(1, tiny->get_bitmap().GetWidth());
  EXPECT_EQ(1, tiny->get_bitmap().GetHeight());
  auto* wide = new probe_window(frame);
  wide->SetSize(0, 0, INT_MAX, 3);
  EXPECT_EQ(tesk_bitmap::max_side, wide->get_bitmap().GetWidth());
  EXPECT_EQ(3, wide->get_bitmap().GetHeight());
}

TEST_F(EmbeddedWindow, PositionMinusOneIsARealPosition)
{
  auto* w = new probe_window(frame);
  w->SetSize(5, 5, 30, 20);
  w->SetSize(-1, -1, 30, 20);
  EXPECT_EQ(wxPoint(-1, -1), w->GetPosition());
  w->SetSize(40, 10);
  EXPECT_EQ(wxPoint(-1, -1), w->GetPosition());
  EXPECT_EQ(wxSize(40, 10), w->GetSize());
}

TEST_F(EmbeddedWindow, NewestStartsFirstAndOnlyOnce)
{
  std::vector<probe_window*> calls;
  auto* a = new probe_window(frame, &calls);
  auto* b = new probe_window(frame, &calls);
  a->start_animation();
  b->start_animation();
  a->start_animation();
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{b, a}), calls);
  EXPECT_EQ(20, a->elapsed);
  a->stop_animation();
  b->stop_animation();
}

TEST_F(EmbeddedWindow, ZeroFromTheCallbackLeavesTheList)
{
  std::vector<probe_window*> calls;
  auto* a = new probe_window(frame, &calls);
  a->keep = 0;
  a->start_animation();
  tesk_embedded_window::animation_update(20);
  EXPECT_FALSE(a->is_animating());
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ(1u, calls.size());
}

TEST_F(EmbeddedWindow, BaseCallbackSaysSoAndLeaves)
{
  auto* w = new still_window(frame);
  log_capture log(1);
  w->start_animation();
  tesk_embedded_window::animation_update(20);
  EXPECT_FALSE(w->is_animating());
  EXPECT_EQ("Error in tesk_embedded_window::animation_callback(), this handler should never be called.\n",
            log.text());
}

TEST_F(EmbeddedWindow, StartedDuringATickWaitsForTheNext)
{
  std::vector<probe_window*> calls;
  auto* a = new probe_window(frame, &calls);
  auto* late = new probe_window(frame, &calls);
  a->step = [&] {
    late->start_animation();
    return 1;
  };
  a->start_animation();
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{a}), calls);
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{a, late, a}), calls);
  a->stop_animation();
  late->stop_animation();
}

TEST_F(EmbeddedWindow, StoppingTheNextWindowDuringATickSkipsIt)
{
  std::vector<probe_window*> calls;
  auto* first = new probe_window(frame, &calls);
  auto* second = new probe_window(frame, &calls);
  auto* third = new probe_window(frame, &calls);
  first->start_animation();
  second->start_animation();
  third->start_animation();
  // Order on the list: third, second, first.
  third->step = [&] {
    second->stop_animation();
    return 1;
  };
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{third, first}), calls);
  first->stop_animation();
  third->stop_animation();
}

TEST_F(EmbeddedWindow, DestroyedWindowLeavesTheList)
{
  std::vector<probe_window*> calls;
  auto* a = new probe_window(frame, &calls);
  auto* b = new probe_window(frame, &calls);
  a->start_animation();
  b->start_animation();
  b->Destroy();
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{a}), calls);
  a->stop_animation();
}

TEST_F(EmbeddedWindow, DestroyingOthersOrItselfDuringATickIsSafe)
{
  std::vector<probe_window*> calls;
  auto* last = new probe_window(frame, &calls);
  auto* doomed = new probe_window(frame, &calls);
  auto* killer = new probe_window(frame, &calls);
  auto* suicidal = new self_destroying_window(frame, &calls);
  last->start_animation();
  doomed->start_animation();
  killer->start_animation();
  suicidal->start_animation();
  // List: suicidal, killer, doomed, last.
  killer->step = [&] {
    if (doomed)
      doomed->Destroy();
    doomed = nullptr;
    return 1;
  };
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{suicidal, killer, last}), calls);
  calls.clear();
  tesk_embedded_window::animation_update(20);
  EXPECT_EQ((std::vector<probe_window*>{killer, last}), calls);
  killer->stop_animation();
  last->stop_animation();
}

TEST_F(EmbeddedWindow, PaintShowsTheWholeBitmapOnScreen)
{
  auto* w = new probe_window(frame);
  frame->Show();
  w->SetSize(10, 10, 40, 30);
  w->fill = tesk_color(250, 120, 7);
  w->repaint();
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  for (int i = 0; i < 500 && w->paints == 0; i++) {
    loop.YieldFor(wxEVT_CATEGORY_ALL);
    wxMilliSleep(5);
  }
  ASSERT_GT(w->paints, 0);
  // The paint reaches the screen when the toolkit ends its frame.
  for (int i = 0; i < 10; i++) {
    loop.YieldFor(wxEVT_CATEGORY_ALL);
    wxMilliSleep(5);
  }
  wxPoint origin = w->GetScreenPosition();
  wxBitmap shot(40, 30, 24);
  {
    wxMemoryDC copy(shot);
    wxScreenDC screen;
    copy.Blit(0, 0, 40, 30, &screen, origin.x, origin.y);
  }
  wxImage image = shot.ConvertToImage();
  for (wxPoint p : {wxPoint(0, 0), wxPoint(39, 29), wxPoint(20, 15)}) {
    EXPECT_EQ(250, image.GetRed(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(120, image.GetGreen(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(7, image.GetBlue(p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST_F(EmbeddedWindow, ChildrenCoverOnlyWhereShownEmbeddedWindowsLie)
{
  auto* left = new probe_window(frame);
  auto* right = new probe_window(frame);
  left->SetSize(0, 0, 50, 20);
  right->SetSize(50, 0, 50, 20);
  auto* plain = new wxWindow(frame, wxID_ANY, wxPoint(0, 40), wxSize(100, 20));
  EXPECT_TRUE(tesk_embedded_window::children_cover(frame, wxRegion(10, 5, 80, 10))) << "across both";
  EXPECT_TRUE(tesk_embedded_window::children_cover(frame, wxRegion(0, 0, 100, 20))) << "exactly both";
  EXPECT_FALSE(tesk_embedded_window::children_cover(frame, wxRegion(0, 0, 100, 21))) << "one row below";
  EXPECT_FALSE(tesk_embedded_window::children_cover(frame, wxRegion(0, 40, 10, 10))) << "a plain window paints "
                                                                                      "what it likes";
  EXPECT_FALSE(tesk_embedded_window::children_cover(frame, wxRegion())) << "nothing to cover";
  right->Hide();
  EXPECT_FALSE(tesk_embedded_window::children_cover(frame, wxRegion(10, 5, 80, 10))) << "a hidden one";
  EXPECT_FALSE(tesk_embedded_window::children_cover(nullptr, wxRegion(0, 0, 1, 1)));
  delete plain;
}

// A child's paint reaches its parent panel too; the parent draws nothing it cannot show.
TEST_F(EmbeddedWindow, AChildsPaintDoesNotRedrawTheParentUnderIt)
{
  auto* parent = new probe_window(frame, nullptr, wxSize(200, 40));
  auto* child = new probe_window(parent);
  frame->Show();
  parent->SetSize(0, 0, 200, 40);
  child->SetSize(50, 5, 60, 30);
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  auto settle = [&] {
    for (int i = 0; i < 40; i++) {
      loop.YieldFor(wxEVT_CATEGORY_ALL);
      wxMilliSleep(5);
    }
  };
  for (int i = 0; i < 500 && (parent->paints == 0 || child->paints == 0); i++) {
    loop.YieldFor(wxEVT_CATEGORY_ALL);
    wxMilliSleep(5);
  }
  ASSERT_GT(parent->paints, 0);
  settle();
  const int parent_paints = parent->paints;
  const int child_paints = child->paints;
  child->repaint();
  for (int i = 0; i < 500 && child->paints == child_paints; i++) {
    loop.YieldFor(wxEVT_CATEGORY_ALL);
    wxMilliSleep(5);
  }
  ASSERT_GT(child->paints, child_paints);
  settle();
  EXPECT_EQ(parent->paints, parent_paints) << "the parent drew its bitmap under the child";
  parent->RefreshRect(wxRect(0, 0, 20, 20), false);
  for (int i = 0; i < 500 && parent->paints == parent_paints; i++) {
    loop.YieldFor(wxEVT_CATEGORY_ALL);
    wxMilliSleep(5);
  }
  EXPECT_GT(parent->paints, parent_paints) << "beside the child it still paints";
}

namespace {

class probe_area : public tesk_transparent_window
{
public:
  using tesk_transparent_window::tesk_transparent_window;
  void show_handler(int shown) override { shows.push_back(shown); }
  void resize() override { resized_to.push_back(wxRect(GetX(), GetY(), GetWidth(), GetHeight())); }
  void change_theme() override {}

  std::vector<int> shows;
  std::vector<wxRect> resized_to;
};

}  // namespace

TEST(TransparentWindow, StoresTheRectangleAsGivenAndTellsTheSubclass)
{
  probe_area area(nullptr);
  EXPECT_EQ(wxRect(0, 0, 10, 10), wxRect(area.GetX(), area.GetY(), area.GetWidth(), area.GetHeight()));
  EXPECT_EQ(1, area.IsShown());
  area.SetSize(-4, 7, 0, -3);
  area.Show(0);
  EXPECT_EQ((std::vector<wxRect>{wxRect(-4, 7, 0, -3)}), area.resized_to);
  EXPECT_EQ((std::vector<int>{0}), area.shows);
  EXPECT_EQ(0, area.IsShown());
}
