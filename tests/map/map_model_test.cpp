// The map's animations tick by tick: slides, area squares, the queue drained
// with catch-up, the walk-fail bump, and the clear on disconnect.
#include "client/map/map_model.h"
#include "map/map_payload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A cell size of 8 makes every step exactly 2 pixels ((8 + 0..3) >> 2), 12 makes it 3.
constexpr int even_cells = 8;

struct model_fixture : testing::Test
{
  int playing = 1;
  tesk_automap_model model{even_cells, [this] { return playing; }};

  void send(const std::string& text) { model.receive(text.data(), (int)text.size()); }
  // Offsets after each tick until the animation stops (at most limit ticks).
  std::vector<std::pair<int, int>> offsets_until_idle(int limit = 100)
  {
    std::vector<std::pair<int, int>> seen;
    while (model.animating() && limit-- > 0) {
      model.periodic_update();
      seen.push_back({model.x_offset(), model.y_offset()});
    }
    return seen;
  }
};

struct slide_case
{
  char letter;
  int x, y;   // first offsets, in steps of two cells
};

TEST_F(model_fixture, EachSlideLetterStartsTwoCellsAwayAndEasesBack)
{
  const slide_case cases[] = {{'A', 0, 1},  {'B', -1, 0}, {'C', 0, -1}, {'D', 1, 0}, {'E', -1, 1},
                              {'F', -1, -1}, {'G', 1, -1}, {'H', 1, 1},  {'I', 0, 0}, {'@', 0, 0}};
  for (const slide_case& c : cases) {
    map_payload p;
    p.slide(c.letter);
    send(p.text());
    EXPECT_EQ(c.x * 2 * even_cells, model.x_offset()) << c.letter;
    EXPECT_EQ(c.y * 2 * even_cells, model.y_offset()) << c.letter;
    std::vector<std::pair<int, int>> seen = offsets_until_idle();
    const int ticks = (c.x || c.y) ? 8 : 1;   // 16 pixels at 2 a tick, or one idle tick
    ASSERT_EQ((size_t)ticks, seen.size()) << c.letter;
    for (int i = 0; i < ticks && (c.x || c.y); i++) {
      EXPECT_EQ(c.x * (14 - 2 * i), seen[i].first) << c.letter << " tick " << i;
      EXPECT_EQ(c.y * (14 - 2 * i), seen[i].second) << c.letter << " tick " << i;
    }
    EXPECT_EQ(0, model.animating());
  }
}

TEST_F(model_fixture, AreaLetterAGrowsTheSquareAndBShrinksIt)
{
  map_payload grow;
  grow.area('A');
  send(grow.text());
  EXPECT_EQ(1, model.zoom_step());
  std::vector<int> steps;
  for (int i = 0; i < 12 && model.zoom_step(); i++) {
    model.periodic_update();
    steps.push_back(model.zoom_step());
  }
  EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 0}), steps);

  map_payload shrink;
  shrink.area('B');
  send(shrink.text());
  send(map_payload().text());   // queued behind the square
  EXPECT_EQ(1, model.queued());
  steps.clear();
  for (int i = 0; i < 12 && model.zoom_step(); i++) {
    model.periodic_update();
    steps.push_back(model.zoom_step());
    if (model.zoom_step()) {
      EXPECT_EQ(1, model.queued()) << "tick " << i;
    }
  }
  EXPECT_EQ((std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}), steps);
  EXPECT_EQ(0, model.queued());

  map_payload other;
  other.area('C');
  send(other.text());
  EXPECT_EQ(3, model.zoom_mode());
  EXPECT_EQ(0, model.zoom_step());
}

TEST_F(model_fixture, QueuedMapsDrainWithCatchUp)
{
  map_payload north;
  north.slide('A');
  send(north.text());
  for (int i = 0; i < 3; i++)
    send(north.text());
  EXPECT_EQ(3, model.queued());
  std::vector<int> catch_up_after_each_slide;
  for (int guard = 0; guard < 200 && model.animating(); guard++) {
    const int queued = model.queued();
    model.periodic_update();
    if (model.queued() != queued || !model.animating())
      catch_up_after_each_slide.push_back(model.catch_up());
  }
  // Two left: up to 1; one left at 1: stays; none left: stays; then empty: back to 0.
  EXPECT_EQ((std::vector<int>{1, 1, 1, 0}), catch_up_after_each_slide);
  EXPECT_EQ(0, model.animating());
}

TEST_F(model_fixture, CatchUpSpeedsTheSlide)
{
  map_payload north;
  north.slide('A');
  send(north.text());
  for (int i = 0; i < 5; i++)
    send(north.text());
  // First slide at 2 a tick: 8 ticks; then catch-up 1 makes it 3 a tick.
  for (int i = 0; i < 8; i++)
    model.periodic_update();
  EXPECT_EQ(1, model.catch_up());
  EXPECT_EQ(16, model.y_offset());
  model.periodic_update();
  EXPECT_EQ(13, model.y_offset());
}

struct walk_case
{
  const char* data;
  int bumps;
  int x, y;
};

TEST_F(model_fixture, WalkFailBumpsTwoThirdsOfACellTowardTheRefusedExit)
{
  const walk_case cases[] = {
      {"0", 1, 0, -5},  {"1", 1, 5, 0},  {"2", 1, 0, 5},    {"3", 1, -5, 0}, {"4", 1, 5, -5},
      {"5", 1, 5, 5},   {"6", 1, -5, 5}, {"7", 1, -5, -5},  {"8", 0, 0, 0},  {"-1", 0, 0, 0},
      {"north", 0, 0, 0}, {"", 0, 0, 0}, {nullptr, 0, 0, 0},
  };
  for (const walk_case& c : cases) {
    EXPECT_EQ(c.bumps, model.walk_fail(c.data, c.data ? (int)strlen(c.data) : 0)) << (c.data ? c.data : "null");
    EXPECT_EQ(c.x, model.x_offset()) << (c.data ? c.data : "null");
    EXPECT_EQ(c.y, model.y_offset()) << (c.data ? c.data : "null");
    offsets_until_idle();
    EXPECT_EQ(0, model.x_offset());
    EXPECT_EQ(0, model.y_offset());
  }
}

TEST_F(model_fixture, WalkFailReadsOnlyItsLength)
{
  const char unterminated[2] = {'3', '5'};
  EXPECT_EQ(1, model.walk_fail(unterminated, 1)) << "\"3\" without its zero";
  EXPECT_EQ(-5, model.x_offset());
  offsets_until_idle();
  const std::string padded = "0000000000000000000000000000003";   // 31 bytes: still read
  EXPECT_EQ(1, model.walk_fail(padded.data(), (int)padded.size()));
  offsets_until_idle();
  const std::string longer = "0" + padded;
  EXPECT_EQ(0, model.walk_fail(longer.data(), (int)longer.size())) << "too long to be a direction";
  EXPECT_EQ(0, model.walk_fail("2", -1));
}

TEST_F(model_fixture, WalkFailDuringASlideDoesNothing)
{
  map_payload p;
  p.slide('B');
  send(p.text());
  EXPECT_EQ(0, model.walk_fail("3", 1));
  EXPECT_EQ(-16, model.x_offset());
  EXPECT_EQ(0, model.y_offset());
}

TEST_F(model_fixture, FullClearEmptiesGridQueueAndAnimation)
{
  map_payload p;
  p.slide('A').room(11, 11, 'J', '@', 'E');
  send(p.text());
  send(p.text());
  send(p.text());
  ASSERT_NE(nullptr, model.grid().room(11, 11));
  ASSERT_EQ(2, model.queued());
  model.full_clear();
  EXPECT_EQ(0, model.queued());
  EXPECT_EQ(0, model.in_transition());
  EXPECT_EQ(0, model.catch_up());
  EXPECT_EQ(nullptr, model.grid().room(11, 11));
  const tesk_bitmap& b = model.map_bitmap();
  for (int y = 0; y < b.GetHeight(); y++)
    for (int x = 0; x < b.GetWidth(); x++)
      ASSERT_EQ(tesk_color(0, 0, 0), b.GetColor(x, y)) << x << "," << y;
}

TEST(MapModel, CellSizeStaysWithinItsBounds)
{
  tesk_automap_model small(1, [] { return 1; });
  EXPECT_EQ(5, small.cell_size());
  EXPECT_EQ(93, small.view_size());
  tesk_automap_model huge(400, [] { return 1; });
  EXPECT_EQ(41, huge.cell_size());
  EXPECT_EQ(23 * 41 + 1, huge.map_bitmap().GetWidth());
  huge.set_cell_size(11);
  EXPECT_EQ(23 * 11 + 1, huge.map_bitmap().GetHeight());
}

TEST(MapModel, JitteredStepsAtOddSizesStayBetweenTheirBounds)
{
  tesk_automap_model m(5, [] { return 1; });
  m.seed_jitter(7);
  map_payload p;
  p.slide('D');
  const std::string text = p.text();
  m.receive(text.data(), (int)text.size());
  int last = m.x_offset();
  int ticks = 0;
  while (m.x_offset() && ticks < 20) {
    m.periodic_update();
    EXPECT_GE(last - m.x_offset(), 1);
    EXPECT_LE(last - m.x_offset(), 2);
    last = m.x_offset();
    ticks++;
  }
  EXPECT_GE(ticks, 5);
  EXPECT_LE(ticks, 10);
}

}  // namespace
