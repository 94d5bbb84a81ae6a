#include "client/widgets/themes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct theme_row
{
  const char* name;
  int number;
  tesk_button_theme** button;
  tesk_background_theme** background;
  tesk_color frame;                  // slot 0, unique to each theme
  tesk_color backdrop_primary;       // unique to each theme too
};

const theme_row theme_rows[] = {
    {"yellow", 0, &button_theme_yellow, &background_theme_yellow, {192, 192, 0}, {80, 80, 0}},
    {"blue", 1, &button_theme_blue, &background_theme_blue, {48, 48, 192}, {0, 0, 96}},
    {"red", 2, &button_theme_red, &background_theme_red, {192, 0, 0}, {80, 0, 0}},
    {"brown", 40, &button_theme_brown, &background_theme_brown, {160, 96, 64}, {80, 32, 16}},
    {"ygreen", 50, &button_theme_ygreen, &background_theme_ygreen, {144, 192, 0}, {48, 80, 0}},
    {"green", 60, &button_theme_green, &background_theme_green, {0, 192, 0}, {0, 80, 0}},
    {"cyan", 70, &button_theme_cyan, &background_theme_cyan, {48, 144, 192}, {0, 56, 80}},
    {"purple", 80, &button_theme_purple, &background_theme_purple, {192, 96, 192}, {80, 0, 80}},
    {"grey", 90, &button_theme_grey, &background_theme_grey, {192, 192, 192}, {64, 64, 64}},
};

class Themes : public testing::Test
{
protected:
  void SetUp() override { initialize_themes(); }
};

}  // namespace

TEST_F(Themes, EachNumberSelectsItsOwnRecords)
{
  for (const theme_row& row : theme_rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(*row.button, nullptr);
    ASSERT_NE(*row.background, nullptr);
    reset_theme(row.number, row.number);
    EXPECT_EQ(current_button_theme, *row.button);
    EXPECT_EQ(current_background_theme, *row.background);
    EXPECT_EQ(current_button_theme->color[theme_frame], row.frame);
    EXPECT_EQ(current_background_theme->primary, row.backdrop_primary);
  }
}

TEST_F(Themes, ButtonAndBackgroundAreChosenIndependently)
{
  reset_theme(theme_number_green, theme_number_purple);
  EXPECT_EQ(current_button_theme, button_theme_green);
  EXPECT_EQ(current_background_theme, background_theme_purple);
}

TEST_F(Themes, UnknownNumbersMeanBlueWithoutAMessage)
{
  const int unknown[] = {7, 3, -1, 41, 91, INT_MAX, INT_MIN};
  log_capture log(3);
  for (int number : unknown) {
    SCOPED_TRACE(number);
    reset_theme(theme_number_red, theme_number_red);
    reset_theme(number, number);
    EXPECT_EQ(current_button_theme, button_theme_blue);
    EXPECT_EQ(current_background_theme, background_theme_blue);
  }
  EXPECT_EQ(log.text(), "");
}

TEST_F(Themes, EverySlotOfEveryRecordIsFilled)
{
  // No value of the tables is black, so a black slot is one that was never set.
  for (const theme_row& row : theme_rows) {
    SCOPED_TRACE(row.name);
    for (int slot = 0; slot < theme_slot_count; slot++)
      EXPECT_NE((*row.button)->color[slot], tesk_color(0, 0, 0)) << "slot " << slot;
    EXPECT_NE((*row.background)->secondary, tesk_color(0, 0, 0));
    EXPECT_NE((*row.background)->tertiary, tesk_color(0, 0, 0));
  }
}

TEST_F(Themes, RecordsOutliveReselection)
{
  // Panels keep pointers to the records: selecting again must not move or rebuild them.
  reset_theme(theme_number_cyan, theme_number_cyan);
  tesk_button_theme* held = current_button_theme;
  tesk_color before = held->color[theme_plain_background];
  reset_theme(theme_number_grey, theme_number_grey);
  initialize_themes();
  EXPECT_EQ(button_theme_for_number(theme_number_cyan), held);
  EXPECT_EQ(held->color[theme_plain_background], before);
}

TEST_F(Themes, MissingRecordFallsBackToBlueAndSaysWhich)
{
  tesk_button_theme* red_buttons = button_theme_red;
  tesk_background_theme* red_background = background_theme_red;
  button_theme_red = nullptr;
  background_theme_red = nullptr;
  std::string logged;
  {
    log_capture log(2);
    reset_theme(theme_number_red, theme_number_red);
    logged = log.text();
  }
  button_theme_red = red_buttons;
  background_theme_red = red_background;
  EXPECT_EQ(current_button_theme, button_theme_blue);
  EXPECT_EQ(current_background_theme, background_theme_blue);
  EXPECT_EQ(logged,
            "Error in switch_background_theme() - null theme for index 2.\n"
            "Error in switch_button_theme() - null theme for index 2.\n");
}
