#include "client/panels/status/sky_drawing.h"
#include "support/panel_pixels.h"
#include "tesk_core/random.h"
#include "tesk_video/colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int strip_width = 400;
constexpr int strip_height = 20;

class Sky : public testing::Test
{
protected:
  void SetUp() override
  {
    Random random;
    random.seed(1234);
    tesk_make_sky_stars(random, stars, tesk_sky_star_count);
  }

  tesk_bitmap draw(int minute, int outside = 1, int overcast = 0, int visible = 1, int width = strip_width)
  {
    tesk_sky_view view;
    view.outside = outside;
    view.sky_visible = visible;
    view.overcast = overcast;
    view.minute = minute;
    tesk_bitmap b(width, strip_height);
    tesk_draw_sky(b, view, stars, tesk_sky_star_count);
    return b;
  }

  // Pixels of the strip's inside (edge lines left out) brighter than the sky colour.
  int stars_drawn(const tesk_bitmap& b, const tesk_color& sky)
  {
    int n = 0;
    for (int y = 0; y < b.GetHeight(); y++)
      for (int x = 1; x < b.GetWidth() - 1; x++) {
        tesk_color c = b.GetColor(x, y);
        n += c != sky && c.red >= sky.red && c.green >= sky.green && c.blue >= sky.blue;
      }
    return n;
  }

  // Pixels that differ between two bitmaps of one size.
  static int count_not_same(const tesk_bitmap& a, const tesk_bitmap& b)
  {
    int n = 0;
    for (int y = 0; y < a.GetHeight(); y++)
      for (int x = 0; x < a.GetWidth(); x++)
        n += a.GetColor(x, y) != b.GetColor(x, y);
    return n;
  }

  tesk_sky_star stars[tesk_sky_star_count];
};

TEST_F(Sky, StarsFromOneSeedAreTheSameAndInRange)
{
  Random again;
  again.seed(1234);
  tesk_sky_star copy[tesk_sky_star_count];
  tesk_make_sky_stars(again, copy, tesk_sky_star_count);
  int bluish = 0;
  for (int i = 0; i < tesk_sky_star_count; i++) {
    EXPECT_EQ(copy[i].x, stars[i].x);
    EXPECT_EQ(copy[i].blue, stars[i].blue);
    EXPECT_GE(stars[i].x, 0.0f);
    EXPECT_LT(stars[i].x, 1.0f);
    EXPECT_LT(stars[i].y, 1.0f);
    for (int c : {stars[i].red, stars[i].green, stars[i].blue}) {
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 255);
    }
    bluish += stars[i].blue >= stars[i].red;
  }
  EXPECT_GT(bluish, tesk_sky_star_count / 2) << "three in four are bluish";
  EXPECT_LT(bluish, tesk_sky_star_count);
}

TEST_F(Sky, MidnightIsBlackWithStarsAndTheMoon)
{
  tesk_bitmap b = draw(0);
  EXPECT_EQ(rgb_at(b, 0, 5), rgb(tesk_WHITE)) << "edge line";
  EXPECT_EQ(rgb_at(b, strip_width - 1, 5), rgb(tesk_WHITE));
  const int moon_x = strip_width * 612 / 1440;
  EXPECT_EQ(rgb_at(b, moon_x, strip_height / 2), rgb(tesk_WHITE)) << "moon's inner disc";
  EXPECT_EQ(rgb_at(b, moon_x + strip_height / 5 + 1, strip_height / 2), rgb(tesk_color(192, 192, 192)))
    << "moon's outer ring";
  EXPECT_GT(stars_drawn(b, tesk_BLACK), 40);
  // Between the stars, at full brightness (a component of 192 or more), the sky is black.
  for (int y = 0; y < strip_height; y++)
    for (int x = 1; x < moon_x - 10; x++) {
      const tesk_color c = b.GetColor(x, y);
      if (c != tesk_BLACK) {
        EXPECT_GE(std::max(c.red, std::max(c.green, c.blue)), 192) << x << "," << y;
      }
    }
}

TEST_F(Sky, DawnBrightensTheSkyWithAGlowInTheEast)
{
  tesk_bitmap b = draw(400);
  const tesk_color sky(136 / 3, 2 * 136 / 3, 136);
  EXPECT_EQ(rgb_at(b, strip_width / 2 + 40, 1), rgb(sky));
  // The glow at the left end: red 238 fading to the sky colour.
  EXPECT_GT(b.GetColor(2, 1).red, 200);
  EXPECT_EQ(rgb_at(b, strip_width / 8 + 1, 1), rgb(sky));
  EXPECT_EQ(rgb_at(b, strip_width - 2, 1), rgb(sky)) << "no glow in the west";
}

TEST_F(Sky, NoonShowsTheSunAndNoStars)
{
  tesk_bitmap b = draw(720);
  const tesk_color sky(85, 170, 255);
  const int sun_x = strip_width * 2052 / 1440 + strip_width - 2 * strip_width;
  EXPECT_EQ(rgb_at(b, sun_x, strip_height / 2), rgb(tesk_WHITE));
  EXPECT_EQ(rgb_at(b, sun_x + strip_height / 5 + 1, strip_height / 2), rgb(tesk_color(255, 255, 0)));
  EXPECT_EQ(rgb_at(b, 20, 1), rgb(sky));
  EXPECT_EQ(count_not(b, 1, 0, sun_x - 10, strip_height - 1, sky), 0) << "stars fade out in daylight";
}

TEST_F(Sky, OvercastNoonIsDimWithAGreySun)
{
  tesk_bitmap b = draw(720, 1, 1);
  const tesk_color sky(69, 138, 208);
  const int sun_x = strip_width * 2052 / 1440 - strip_width;
  EXPECT_EQ(rgb_at(b, 20, 1), rgb(sky));
  EXPECT_EQ(rgb_at(b, sun_x, strip_height / 2), rgb(tesk_color(224, 224, 224)));
  EXPECT_EQ(count_not(b, 1, 0, sun_x - 10, strip_height - 1, sky), 0) << "stars at brightness 0";
}

TEST_F(Sky, IndoorsIsDrawnLikeOvercast)
{
  tesk_bitmap indoors = draw(720, 0, 0);
  tesk_bitmap overcast = draw(720, 1, 1);
  EXPECT_EQ(count_not(indoors, 0, 0, strip_width - 1, strip_height - 1, tesk_BLACK),
            count_not(overcast, 0, 0, strip_width - 1, strip_height - 1, tesk_BLACK));
  EXPECT_EQ(rgb_at(indoors, 20, 1), rgb_at(overcast, 20, 1));
}

TEST_F(Sky, DuskGlowsInTheWest)
{
  tesk_bitmap b = draw(1150);
  const tesk_color sky(56, 113, 170);
  EXPECT_EQ(rgb_at(b, strip_width / 2, 1), rgb(sky));
  EXPECT_GT(b.GetColor(strip_width - 3, 1).red, 200);
  EXPECT_EQ(rgb_at(b, 2, 1), rgb(sky)) << "no glow in the east";
}

TEST_F(Sky, NoViewOfTheSkyIsBlackWithGreyEdges)
{
  tesk_bitmap b = draw(720, 1, 0, 0);
  EXPECT_EQ(count_not(b, 1, 0, strip_width - 2, strip_height - 1, tesk_BLACK), 0);
  EXPECT_EQ(rgb_at(b, 0, 3), rgb(tesk_color(160, 160, 160)));
  EXPECT_EQ(rgb_at(b, strip_width - 1, 3), rgb(tesk_color(160, 160, 160)));
}

TEST_F(Sky, MinutesOutsideTheDayWrapAround)
{
  EXPECT_EQ(tesk_sky_minute(1441), 1);
  EXPECT_EQ(tesk_sky_minute(-1), 1439);
  EXPECT_EQ(tesk_sky_minute(INT_MIN), ((INT_MIN % 1440) + 1440) % 1440);
  EXPECT_EQ(tesk_sky_minute(INT_MAX), INT_MAX % 1440);
  tesk_bitmap noon = draw(720);
  for (int minute : {720 + 1440, 720 - 1440, 720 + 1440 * 1000000})
    EXPECT_EQ(count_not(draw(minute), 0, 0, strip_width - 1, strip_height - 1, tesk_BLACK),
              count_not(noon, 0, 0, strip_width - 1, strip_height - 1, tesk_BLACK))
      << minute;
  draw(INT_MAX);
  draw(INT_MIN);
}

TEST_F(Sky, AStripOneOrTwoPixelsWideIsOnlyItsEdges)
{
  tesk_bitmap one = draw(0, 1, 0, 1, 1);
  EXPECT_EQ(rgb_at(one, 0, 0), rgb(tesk_WHITE));
  draw(1439, 1, 0, 1, 2);
}

struct tooltip_case
{
  const char* name;
  int outside, visible, overcast;
  const char* expected;
};

void PrintTo(const tooltip_case& c, std::ostream* os)
{
  *os << c.name;
}

class SkyTooltip : public testing::TestWithParam<tooltip_case>
{
};

TEST_P(SkyTooltip, DescribesTheView)
{
  const tooltip_case& c = GetParam();
  tesk_sky_view v;
  v.outside = c.outside;
  v.sky_visible = c.visible;
  v.overcast = c.overcast;
  EXPECT_STREQ(tesk_sky_tooltip(v), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, SkyTooltip,
  testing::ValuesIn(std::vector<tooltip_case>{
    {"no_view", 1, 0, 0, "You can't see the sky from here."},
    {"outside_overcast", 1, 1, 1, "It is cloudy and overcast."},
    {"inside_overcast", 0, 1, 1, "You can see the overcast sky from here."},
    {"outside_clear", 1, 1, 0, "The sky is clear."},
    {"inside_clear", 0, 1, 0, "You can see the clear sky from here."},
  }),
  [](const testing::TestParamInfo<tooltip_case>& info) { return std::string(info.param.name); });

struct look_case
{
  const char* name;
  int outside, visible, overcast, width;
};

void PrintTo(const look_case& c, std::ostream* os)
{
  *os << c.name;
}

class SkyLook : public Sky, public testing::WithParamInterface<look_case>
{
};

// Through a whole day minute by minute: wherever the look stays, not one pixel changes,
// so an update that keeps the look may skip its paint.
TEST_P(SkyLook, AnUnchangedLookPaintsTheSamePixels)
{
  const look_case& c = GetParam();
  tesk_sky_view view;
  view.outside = c.outside;
  view.sky_visible = c.visible;
  view.overcast = c.overcast;
  tesk_bitmap before = draw(0, c.outside, c.overcast, c.visible, c.width);
  int kept = 0;
  for (int minute = 1; minute <= tesk_minutes_per_day; minute++) {
    tesk_sky_view previous = view;
    view.minute = minute;
    tesk_bitmap now = draw(minute, c.outside, c.overcast, c.visible, c.width);
    if (tesk_sky_look_of(previous, c.width) == tesk_sky_look_of(view, c.width)) {
      kept++;
      ASSERT_EQ(count_not_same(before, now), 0) << "minute " << minute << " kept the look but not the pixels";
    }
    before = now;
  }
  EXPECT_GT(kept, 0) << "no minute kept the look: nothing would ever be skipped";
}

INSTANTIATE_TEST_SUITE_P(
  Views, SkyLook,
  testing::ValuesIn(std::vector<look_case>{
    {"clear_narrow", 1, 1, 0, 30},
    {"clear_wide", 1, 1, 0, 120},
    {"overcast", 1, 1, 1, 60},
    {"indoors", 0, 1, 0, 60},
    {"no_view", 1, 0, 0, 60},
  }),
  [](const testing::TestParamInfo<look_case>& info) { return std::string(info.param.name); });

TEST(SkyLookOf, ChangesWithWhatIsDrawnAndNotWithWhatIsNot)
{
  tesk_sky_view a;
  a.outside = 1;
  a.sky_visible = 1;
  a.minute = 400;
  tesk_sky_view b = a;
  b.terrain = 9;
  EXPECT_EQ(tesk_sky_look_of(a, 300), tesk_sky_look_of(b, 300)) << "the terrain is not drawn";
  b = a;
  b.minute = 401;
  EXPECT_NE(tesk_sky_look_of(a, 300), tesk_sky_look_of(b, 300)) << "dawn brightens minute by minute";
  b = a;
  b.overcast = 1;
  EXPECT_NE(tesk_sky_look_of(a, 300), tesk_sky_look_of(b, 300)) << "clouds dim the sky";
  tesk_sky_view inside = b;
  inside.outside = 0;
  EXPECT_EQ(tesk_sky_look_of(b, 300), tesk_sky_look_of(inside, 300)) << "indoors is drawn like overcast";
  tesk_sky_view blind = a;
  blind.sky_visible = 0;
  tesk_sky_view blind_later = blind;
  blind_later.minute = 1000;
  blind_later.overcast = 1;
  EXPECT_EQ(tesk_sky_look_of(blind, 300), tesk_sky_look_of(blind_later, 300)) << "no view is always black";
  EXPECT_NE(tesk_sky_look_of(a, 300), tesk_sky_look_of(a, 301)) << "the scroll depends on the width";
  b = a;
  b.minute = 400 + tesk_minutes_per_day;
  EXPECT_EQ(tesk_sky_look_of(a, 300), tesk_sky_look_of(b, 300)) << "a day later looks the same";
}

}  // namespace
