#include "client/output/render_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct piece
{
  std::string text;
  uint32_t rgb;
  int attribute;
  int code;
};

// Every run's text, colour and state as the walk finds them, same states joined.
std::vector<piece> walk(const tesk_render_runs& runs)
{
  std::vector<piece> out;
  runs.for_each([&](const char* text, const tesk_render_list& run) {
    if (!out.empty() && out.back().rgb == run.rgb && out.back().attribute == run.attribute() &&
        out.back().code == run.color_code() && run.length)
      out.back().text.append(text, run.length);
    else
      out.push_back(piece{std::string(text, run.length), run.rgb, run.attribute(), run.color_code()});
  });
  return out;
}

}  // namespace

// Runs carry no text pointer: the walk must find every run's text across the store's
// blocks, the own blocks of large pieces, and runs split at their length limit.
TEST(render_list, walk_finds_every_text_across_blocks_and_splits)
{
  const std::vector<piece> written = {
      {"first line\n", 0xaa0000, 0, '1'},
      {std::string(300000, 'L') + "end", 0x00aa00, 4, '2'},       // a block of its own
      {"after the large piece", 0x123456, 0, tesk_render_list::explicit_color},
      {std::string(900000, 'm'), 0xa0a0a0, 8, 0},                  // fills the first block
      {std::string(200000, 'n') + "!", 0xa0a0a0, 16, 0},           // starts a new block
      {std::string(70000, 's'), 0xffffff, 0, '7'},                 // more than one run holds
      {"tail", 0xffffff, 0, '7'},
  };
  tesk_render_runs runs;
  std::string all;
  for (const piece& p : written) {
    // Written in several appends, as text arrives.
    for (size_t done = 0; done < p.text.size(); done += 40000) {
      std::string part = p.text.substr(done, 40000);
      const char* stored = runs.append(part.data(), (int)part.size(), p.rgb, p.attribute, p.code);
      ASSERT_NE(stored, nullptr);
      EXPECT_EQ(std::string(stored, part.size()), part);
    }
    all += p.text;
  }
  std::vector<piece> found = walk(runs);
  ASSERT_EQ(found.size(), written.size() - 1);   // the last two share their state
  for (size_t i = 0; i + 1 < found.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(found[i].text, written[i].text);
    EXPECT_EQ(found[i].rgb, written[i].rgb);
    EXPECT_EQ(found[i].attribute, written[i].attribute);
    EXPECT_EQ(found[i].code, written[i].code);
  }
  EXPECT_EQ(found.back().text, written[5].text + written[6].text);
  EXPECT_GE(runs.count(), 3 + 300003 / 65535 + 900000 / 65535 + 200001 / 65535 + 2);

  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(runs.write_text(file), 1);
  EXPECT_EQ((size_t)ftell(file), all.size());
  rewind(file);
  std::string saved(all.size(), 0);
  ASSERT_EQ(fread(&saved[0], 1, saved.size(), file), saved.size());
  fclose(file);
  EXPECT_EQ(saved, all);
}

TEST(render_list, closed_runs_start_anew_and_moved_lists_keep_their_walk)
{
  tesk_render_runs runs;
  runs.append("ab", 2, 0xaa0000, 0, '1');
  runs.append("cd", 2, 0xaa0000, 0, '1');
  EXPECT_EQ(runs.count(), 1);
  runs.close_run();
  runs.append("ef", 2, 0xaa0000, 0, '1');
  EXPECT_EQ(runs.count(), 2);

  tesk_render_runs moved;
  moved.append("old", 3, 0, 0, 0);
  runs.move_to(moved);
  EXPECT_EQ(runs.count(), 0);
  std::string text;
  moved.for_each([&](const char* t, const tesk_render_list& run) { text.append(t, run.length); });
  EXPECT_EQ(text, "abcdef");
  // The emptied list starts over with a walk of its own.
  runs.append("new", 3, 0, 0, 0);
  text.clear();
  runs.for_each([&](const char* t, const tesk_render_list& run) { text.append(t, run.length); });
  EXPECT_EQ(text, "new");
}
