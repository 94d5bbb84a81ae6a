#include "client/speech/speech_queue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct queue_row
{
  const char* name;
  std::vector<const char*> lines;
  int typed_after;          // the player typed once the lines were in
  const char* message;      // what the free speaker gets; null: nothing
};

const queue_row queue_table[] = {
    {"one line as shown", {"You see a rat."}, 0, "You see a rat."},
    {"waiting lines go out together", {"The rat bites.", "You bleed."}, 0, "The rat bites. You bleed."},
    {"as many as wait fit", {"l1", "l2", "l3", "l4"}, 0, "l1 l2 l3 l4"},
    {"one too many: the oldest is skipped", {"l1", "l2", "l3", "l4", "l5"}, 0, "1 line skipped. l2 l3 l4 l5"},
    {"a flood keeps the newest and counts the rest",
     {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10"}, 0, "6 lines skipped. l7 l8 l9 l10"},
    {"rulers and blank lines say nothing", {"----------", "", "   ", "=*=*=*"}, 0, nullptr},
    {"typing drops what waits", {"l1", "l2", "l3", "l4", "l5", "l6"}, 1, nullptr},
};

TEST(speech_queue, messages_by_table)
{
  for (const queue_row& row : queue_table) {
    tesk_speech_queue queue;
    for (const char* line : row.lines)
      queue.add(line);
    if (row.typed_after)
      queue.clear();
    Buffer message;
    int got = queue.take(message);
    EXPECT_EQ(got, row.message ? 1 : 0) << row.name;
    if (row.message) {
      EXPECT_STREQ(message.text(), row.message) << row.name;
    }
    EXPECT_EQ(queue.waiting(), 0) << row.name;
    EXPECT_EQ(queue.take(message), 0) << row.name << ": a message is taken once";
  }
}

TEST(speech_queue, the_skip_count_starts_again_after_each_message)
{
  tesk_speech_queue queue;
  for (int i = 0; i < 7; i++)
    queue.add(("line " + std::to_string(i)).c_str());
  Buffer message;
  ASSERT_EQ(queue.take(message), 1);
  queue.add("after");
  ASSERT_EQ(queue.take(message), 1);
  EXPECT_STREQ(message.text(), "after");
}

struct clean_row
{
  const char* name;
  const char* line;
  int has_words;
  const char* spoken;
};

const clean_row clean_table[] = {
    {"colour codes", "\x1b[1;31mRed\x1b[0m alert", 1, "Red alert"},
    {"an escape cut at the end", "Ouch\x1b[3", 1, "Ouch"},
    {"control bytes and tabs", "Bell\x07\there\r", 1, "Bell here"},
    {"long repeats said three times", "Wow!!!!!!!! Zzzzzzzz", 1, "Wow!!! Zzzz"},
    {"runs of spaces", "   spaced     out   ", 1, "spaced out"},
    {"bytes beyond ASCII", "caf\xe9 open", 1, "caf open"},
    {"a ruler", "-------------------------", 0, "---"},
    {"digits are words", "  42  ", 1, "42"},
    {"empty", "", 0, ""},
};

TEST(speech_queue, cleaning_by_table)
{
  for (const clean_row& row : clean_table) {
    std::string out;
    EXPECT_EQ(tesk_speech_clean_line(row.line, out), row.has_words) << row.name;
    EXPECT_EQ(out, row.spoken) << row.name;
  }
  std::string out;
  EXPECT_EQ(tesk_speech_clean_line(nullptr, out), 0);
  std::string huge(5000, 'a');
  for (size_t i = 1; i < huge.size(); i += 2)
    huge[i] = ' ';
  tesk_speech_clean_line(huge.c_str(), out);
  EXPECT_LE((int)out.size(), tesk_speech_queue::max_line_bytes);
}

}  // namespace
