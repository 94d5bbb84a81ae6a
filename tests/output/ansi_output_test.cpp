#include "client/output/ansi_output.h"
#include "client/output/ansi_palette.h"
#include "client/decoder/stream_decoder.h"
#include "tesk_client_core/timing_trace.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <algorithm>
#include <vector>

namespace {

// A view of 20 lines, 8 pixels per character, 80 columns.
struct pane
{
  tesk_text_view view;
  tesk_ansi_output output{view};
  pane()
  {
    int widths[256];
    for (int i = 0; i < 256; i++)
      widths[i] = i >= 32 && i < 127 ? 8 : 0;
    view.set_metrics(widths, 10);
    view.resize(640, 200);
  }
};

char hex_digit(uint32_t v)
{
  return "0123456789abcdef"[v & 15];
}

// The view's text as "text@rrggbb" pieces (same colours merged), lines joined by "|".
std::string coloured(const tesk_text_view& view)
{
  std::string out;
  for (int line = 0; line <= view.last_line(); line++) {
    if (line)
      out += "|";
    uint32_t last = 0x1000000;
    std::string text;
    auto emit = [&]() {
      if (text.empty())
        return;
      out += text + "@";
      for (int shift = 20; shift >= 0; shift -= 4)
        out += hex_digit(last >> shift);
      text.clear();
    };
    view.lines().for_each_piece(line, [&](const char* bytes, int count, uint32_t rgb) {
      if (rgb != last)
        emit();
      last = rgb;
      text.append(bytes, count);
    });
    emit();
  }
  return out;
}

struct ansi_row
{
  const char* input;
  const char* shown;
};

const ansi_row ansi_table[] = {
    {"plain", "plain@a0a0a0"},
    {"\x1b[31mred", "red@aa0000"},
    {"\x1b[1m\x1b[31mX", "X@ff5555"},
    {"\x1b[31m\x1b[1mX", "X@ff5555"},
    {"\x1b[2m\x1b[32mX\x1b[22mY", "X@005500Y@00aa00"},
    {"\x1b[33mA\x1b[0mB", "A@aa8800B@a0a0a0"},
    {"\x1b[1;31mX", "X@ff5555"},
    {"\x1b[30mA\x1b[40mB\x1b[3mC", "ABC@a0a0a0"},
    {"\x1b[34mA\x1b[5mB\x1b[7mC", "ABC@0000cc"},
    {"\x1b[3199999999999999999999999999m\x1b[36mX", "X@0080aa"},
    {"a\rb\x01" "c\x7f" "d\x1c", "abcd\x1c@a0a0a0"},
    {"\xe9t\xff", ".t.@a0a0a0"},
    {"\x1bxA\x1b[31zB", "AB@a0a0a0"},
    {"\x1b[35mone\ntwo", "one@aa00cc|two@aa00cc"},
    {"\x1b[37m\x1b[1mW", "W@ffffff"},
    {"tab\there", "tab     here@a0a0a0"},
    // Printable text is scanned eight bytes at a time: a byte that ends a stretch in the
    // middle of a word, at its start or at its end.
    {"0123456789abcdef\x01ghij", "0123456789abcdefghij@a0a0a0"},
    {"01234567\x7f" "89abcdefgh", "0123456789abcdefgh@a0a0a0"},
    {"0123456789a\xe9" "bcdefghijklmno", "0123456789a.bcdefghijklmno@a0a0a0"},
    {"0123456789abcde\x1c" "fghijklmnopqrstu", "0123456789abcde\x1c" "fghijklmnopqrstu@a0a0a0"},
    {"0123456789abcdefghijklmno\x1b[31mred", "0123456789abcdefghijklmno@a0a0a0red@aa0000"},
    {"0123456789abcdefghi\nnext line 0123456", "0123456789abcdefghi@a0a0a0|next line 0123456@a0a0a0"},
    {"0123456789abcdef ~}|{ \x80" "z", "0123456789abcdef ~}|{ .z@a0a0a0"},
};

// Each row shows the same whether its bytes come at once, cut in two anywhere, or one by one.
template <size_t rows>
void expect_shown_split_anywhere(const ansi_row (&table)[rows])
{
  for (const ansi_row& row : table) {
    SCOPED_TRACE(row.input);
    std::string input = row.input;
    pane whole;
    whole.output.display_socket_data(input.data(), (int)input.size());
    EXPECT_EQ(coloured(whole.view), row.shown);
    for (size_t cut = 1; cut < input.size(); cut++) {
      pane split;
      split.output.display_socket_data(input.data(), (int)cut);
      split.output.display_socket_data(input.data() + cut, (int)(input.size() - cut));
      EXPECT_EQ(coloured(split.view), row.shown) << "cut at " << cut;
    }
    pane bytewise;
    for (char c : input)
      bytewise.output.display_socket_data(&c, 1);
    EXPECT_EQ(coloured(bytewise.view), row.shown);
  }
}

TEST(ansi_output, sequences_by_table_split_anywhere)
{
  expect_shown_split_anywhere(ansi_table);
}

TEST(ansi_output, bad_values_are_logged)
{
  log_capture log(2);
  pane p;
  const char text[] = "\x1b[30m\x1b[1;31H\x1b[99999999999999m\x1bq";
  p.output.display_socket_data(text, (int)strlen(text));
  std::string logged = log.text();
  EXPECT_NE(logged.find("bad value '48'"), std::string::npos);
  EXPECT_NE(logged.find("process_ansi_code(2) - ignoring unhandled code 72."), std::string::npos);
  EXPECT_NE(logged.find("bad value '268435455'"), std::string::npos);
  EXPECT_NE(logged.find("process_ansi_code(1) - got unhandled code 113."), std::string::npos);
}

// Sequences of several values, as they reach the pane once the stream decoder has
// turned ";;" into ";". The default palette is in use.
const ansi_row several_values_table[] = {
    {"\x1b[1;32mX", "X@55ff55"},
    {"\x1b[32;1mX", "X@55ff55"},
    {"\x1b[0;2;34mX", "X@000088"},
    {"\x1b[31mA\x1b[0;1mB", "A@aa0000B@ffffff"},
    {"\x1b[;31mX", "X@aa0000"},
    {"\x1b[31;mX", "X@a0a0a0"},
    {"\x1b[1;31mA\x1b[22;32mB", "A@ff5555B@00aa00"},
    {"\x1b[38;5;208mX", "X@ff8700"},
    {"\x1b[38;5;1mA\x1b[38;5;9mB", "A@aa0000B@ff5555"},
    {"\x1b[38;5;0mA\x1b[38;5;8mB\x1b[38;5;16mC", "A@000000B@606060C@000000"},
    {"\x1b[38;5;231mA\x1b[38;5;244mB\x1b[38;5;255mC", "A@ffffffB@808080C@eeeeee"},
    {"\x1b[38;2;18;52;86mX", "X@123456"},
    {"\x1b[38;2;0;0;0mA\x1b[38;2;255;255;255mB", "A@000000B@ffffff"},
    {"\x1b[38;2;1;2;3mA\x1b[1mB\x1b[0mC", "AB@010203C@a0a0a0"},
    {"\x1b[38;2;1;2;3mA\x1b[33mB", "A@010203B@aa8800"},
    {"\x1b[1;38;5;208;32mX", "X@55ff55"},
    {"\x1b[32;38;2;9;8;7mX", "X@090807"},
    {"\x1b[38;2;1;2;3mA\x1b" "cB", "A@010203|||||||||||||||||||||||||||||||||||||||||B@a0a0a0"},
    // A background is read with its arguments and not drawn: the pane has one background.
    {"\x1b[48;5;21mX", "X@a0a0a0"},
    {"\x1b[48;2;1;2;3;31mX", "X@aa0000"},
    // Malformed colours change nothing from where they start; the sequence never shows.
    {"\x1b[38;5mX", "X@a0a0a0"},
    {"\x1b[38;5;256mX", "X@a0a0a0"},
    {"\x1b[38;5;99999999999999mX", "X@a0a0a0"},
    {"\x1b[38;2;1;2mX", "X@a0a0a0"},
    {"\x1b[38;2;1;256;3mX", "X@a0a0a0"},
    {"\x1b[38;9;1;31mX", "X@a0a0a0"},
    {"\x1b[31;38;5;999;1mX", "X@aa0000"},
    {"\x1b[38mA\x1b[48mB", "AB@a0a0a0"},
    {"\x1b[1;31HX", "X@a0a0a0"},
    {"\x1b[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;32mX\x1b[33mY", "X@ffffffY@ffff55"},
    {"\x1b[38;5;2" "08;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;0mX",
     "X@ff8700"},
};

TEST(ansi_output, several_values_by_table_split_anywhere)
{
  expect_shown_split_anywhere(several_values_table);
}

// The stream decoder between the socket and the pane, as in the client.
struct decoded_pane : tesk_stream_executor
{
  pane p;
  tesk_stream_decoder decoder{*this};
  void clear_all_displays_changed_flag() override {}
  void update_all_displays_changed_flag() override {}
  void display_socket_data(const char* text, int length) override { p.output.display_socket_data(text, length); }
  void process_tagged_data(const char*, const char*, int) override {}
  void ring_bell() override {}
  void enable_local_echo() override {}
  void disable_local_echo() override {}
};

// On the wire a semicolon is doubled; a tag between two sequences never shows.
TEST(ansi_output, doubled_semicolons_from_the_wire_split_anywhere)
{
  const std::string wire = "\x1b[1;;32mA\x1b[38;;5;;208mB;t" "hp;\x1b[38;;2;;1;;2;;3mC;;D\x1b[0mE";
  const std::string shown = "A@55ff55B@ff8700C;D@010203E@a0a0a0";
  for (size_t cut = 0; cut < wire.size(); cut++) {
    SCOPED_TRACE(cut);
    decoded_pane d;
    d.decoder.process_socket_data(wire.data(), (int)cut);
    d.decoder.process_socket_data(wire.data() + cut, (int)(wire.size() - cut));
    EXPECT_EQ(coloured(d.p.view), shown);
  }
}

TEST(ansi_output, several_values_follow_the_palette_in_use)
{
  ansi_palette = ansi_palette_for_setting(1);
  pane p;
  const char text[] = "\x1b[1;32mA\x1b[38;5;4mB\x1b[38;2;1;2;3mC";
  p.output.display_socket_data(text, (int)strlen(text));
  ansi_palette = ansi_color_default;
  EXPECT_EQ(coloured(p.view), "A@80ff80B@0000ccC@010203");
}

TEST(ansi_output, malformed_colours_and_dropped_values_are_logged)
{
  log_capture log(2);
  pane p;
  std::string text = "\x1b[38;5;300m\x1b[1;3m\x1b[";
  for (int i = 0; i < 40; i++)
    text += "1;";
  text += "1m";
  p.output.display_socket_data(text.data(), (int)text.size());
  std::string logged = log.text();
  EXPECT_NE(logged.find("bad colour after '56'"), std::string::npos);
  EXPECT_NE(logged.find("bad value '3'"), std::string::npos);
  EXPECT_NE(logged.find("dropped 25 values past the first 16"), std::string::npos);
}

struct palette_row
{
  int setting;
  const char* shown;
};

const palette_row palette_table[] = {
    {0, "n@a0a0a0b@ffffffd@606060g@00aa00"},
    {1, "n@ccccccb@ffffffd@404040g@00cc00"},
    {2, "n@808080b@ffffffd@404040g@00b300"},
    {3, "n@ffffffb@808080d@404040g@00b300"},
    {7, "n@a0a0a0b@ffffffd@606060g@00aa00"},
};

TEST(ansi_output, palettes_by_table)
{
  for (const palette_row& row : palette_table) {
    SCOPED_TRACE(row.setting);
    ansi_palette = ansi_palette_for_setting(row.setting);
    pane p;
    const char text[] = "n\x1b[1mb\x1b[2md\x1b[22m\x1b[32mg";
    p.output.display_socket_data(text, (int)strlen(text));
    EXPECT_EQ(coloured(p.view), row.shown);
  }
  ansi_palette = ansi_color_default;
}

TEST(ansi_output, reset_leaves_two_screens_of_blank_lines)
{
  pane p;
  const char text[] = "old\n\x1b" "c";
  p.output.display_socket_data(text, (int)strlen(text));
  EXPECT_EQ(p.view.last_line(), 1 + 2 * p.view.get_visible_line_count() + 1);
}

// Two bytes of ESC c must not buy a page of stored lines each time: a reset adds at
// most as many blank lines as text bytes came since the last one, so a stream of
// repeated resets stores no more lines than bytes it sent.
TEST(ansi_output, repeated_resets_store_no_more_lines_than_bytes)
{
  const char* rows[] = {"\x1b" "c", "\x1b" "c\n", "x\x1b" "c", "\x1b" "c\x1b[31m\n", "ab\nc\x1b" "c"};
  for (const char* repeated : rows) {
    SCOPED_TRACE(repeated);
    pane p;
    std::string text = "old\n";
    for (int i = 0; i < 1000; i++)
      text += repeated;
    p.output.display_socket_data(text.data(), (int)text.size());
    int page = 2 * p.view.get_visible_line_count() + 1;
    EXPECT_LE(p.view.last_line(), (int)text.size() + page);
  }
  // After a page of text a reset clears the view as the first one does.
  pane p;
  std::string text = "one\n\x1b" "c";
  for (int i = 0; i < 50; i++)
    text += "line\n";
  text += "\x1b" "c";
  p.output.display_socket_data(text.data(), (int)text.size());
  int page = 2 * p.view.get_visible_line_count() + 1;
  EXPECT_EQ(p.view.last_line(), 1 + page + 50 + page);
}

struct trigger_host : tesk_ansi_output_host
{
  tesk_ansi_output* output = nullptr;
  std::vector<std::string> lines;
  void output_line_trigger(Buffer& line) override
  {
    lines.push_back(line.text());
    output->write("echo\n");          // written from the hook: shown, never fed again
  }
};

TEST(ansi_output, complete_lines_reach_the_trigger_hook_once)
{
  pane p;
  trigger_host host;
  host.output = &p.output;
  p.output.set_host(&host);
  const char text[] = "\x1b[31mfirst\nsec";
  p.output.display_socket_data(text, (int)strlen(text));
  p.output.display_socket_data("ond\nprompt> ", 12);
  EXPECT_EQ(host.lines, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(p.output.trigger_pending());
  p.output.force_trigger_line();
  EXPECT_EQ(host.lines.back(), "prompt> ");
  EXPECT_FALSE(p.output.trigger_pending());
  EXPECT_NE(p.view.lines().all_text().find("echo\n"), std::string::npos);
}

std::string read_all(FILE* file)
{
  std::string out;
  rewind(file);
  char block[4096];
  size_t n;
  while ((n = fread(block, 1, sizeof block, file)) > 0)
    out.append(block, n);
  return out;
}

TEST(ansi_output, long_runs_survive_rebuild_and_save_whole)
{
  pane p;
  std::string run(7000, 'x');
  run[6999] = 'Z';
  std::string text = "\x1b[31m" + run + "\n" + "\x1b[32mtail";
  // The decoder hands text on in runs of up to 2560 bytes.
  for (size_t done = 0; done < text.size(); done += 2560)
    p.output.display_socket_data(text.data() + done, (int)std::min<size_t>(2560, text.size() - done));
  p.output.rerender();
  EXPECT_EQ(p.view.lines().all_text(), run + "\ntail");
  p.output.set_line_wrap_enable(0);
  EXPECT_EQ(p.view.lines().line_length(0), 7000);
  EXPECT_EQ(p.view.last_line(), 1);

  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(p.output.render_text_to_file(file), 1);
  EXPECT_EQ(read_all(file), run + "\ntail");
  fclose(file);

  file = tmpfile();
  EXPECT_EQ(p.output.render_html_to_file(file), 1);
  std::string html = read_all(file);
  fclose(file);
  EXPECT_NE(html.find("<span class=\"red\">" + run + "\n</span><span class=\"green\">tail</span>"), std::string::npos);
}

TEST(ansi_output, saved_logs_write_eight_bit_characters_as_their_ascii_replacements)
{
  pane p;
  // Server text is ASCII by the time it is kept; local text (written by the client) may not be.
  p.output.write("price \x80" "5\x99 \x8c" "uvre\x85 \x93q\x94");
  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(p.output.render_text_to_file(file), 1);
  EXPECT_EQ(read_all(file), "price EU5TM OEuvre... \"q\"");
  fclose(file);
  file = tmpfile();
  ASSERT_EQ(p.output.render_html_to_file(file), 1);
  EXPECT_NE(read_all(file).find(">price EU5TM OEuvre... \"q\"</span>"), std::string::npos);
  fclose(file);
}

TEST(ansi_output, html_log_escapes_markup_and_names_classes)
{
  pane p;
  const char text[] = "\x1b[31ma<b&c>\x1b[1m\x1b[34mB\x1b[2m\x1b[37mD";
  p.output.display_socket_data(text, (int)strlen(text));
  FILE* file = tmpfile();
  ASSERT_EQ(p.output.render_html_to_file(file), 1);
  std::string html = read_all(file);
  fclose(file);
  EXPECT_EQ(html.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
                       "<title>Gloamreach Logfile - ", 0), 0u);
  EXPECT_NE(html.find("\n</title>\n<meta http-equiv"), std::string::npos);
  EXPECT_NE(html.find(".dwhite  {color:606060}\n.white   {color:a0a0a0}\n"), std::string::npos);
  EXPECT_NE(html.find(".bpurple {color:ff40ff}\n</style>\n</head>\n<body><pre><tt>\n"), std::string::npos);
  EXPECT_NE(html.find("<span class=\"red\">a&lt;b&amp;c&gt;</span><span class=\"bblue\">B</span>"
                      "<span class=\"dwhite\">D</span>\n</tt></pre></body>\n</html>\n"), std::string::npos);
}

TEST(ansi_output, colours_by_value_survive_rebuild_and_save)
{
  pane p;
  const char text[] = "\x1b[38;2;18;52;86ma<b\x1b[1;31mR\x1b[38;5;208mO";
  p.output.display_socket_data(text, (int)strlen(text));
  const std::string shown = "a<b@123456R@ff5555O@ff8700";
  EXPECT_EQ(coloured(p.view), shown);
  p.output.rerender();
  EXPECT_EQ(coloured(p.view), shown);
  FILE* file = tmpfile();
  ASSERT_EQ(p.output.render_html_to_file(file), 1);
  std::string html = read_all(file);
  fclose(file);
  EXPECT_NE(html.find("<span style=\"color:#123456\">a&lt;b</span><span class=\"bred\">R</span>"
                      "<span style=\"color:#ff8700\">O</span>"), std::string::npos);
}

TEST(ansi_output, suspended_text_appears_on_resume)
{
  log_capture log(2);
  pane p;
  p.output.resume_updates();
  EXPECT_NE(log.text().find("Error in tesk_ansi_display::resume_updates(), updates were not suspended?\n"),
            std::string::npos);
  p.output.write("before\n");
  p.output.suspend_updates();
  p.output.clear_scrollback();
  // The view still shows the old text, which must stay readable until the rebuild.
  EXPECT_EQ(p.view.lines().all_text(), "before\n");
  const char text[] = "\x1b[32mfresh";
  p.output.display_socket_data(text, (int)strlen(text));
  p.output.clear_scrollback();
  p.output.display_socket_data(text, (int)strlen(text));
  EXPECT_EQ(p.view.lines().all_text(), "before\n");
  p.output.resume_updates();
  EXPECT_EQ(coloured(p.view), "fresh@00aa00");
  // New text continues in the colour of now.
  p.output.write("!");
  EXPECT_EQ(coloured(p.view), "fresh!@00aa00");
}

TEST(ansi_output, scrolling_to_the_bottom_follows_again)
{
  pane p;
  for (int i = 0; i < 100; i++)
    p.output.write("line\n");
  EXPECT_TRUE(p.output.is_following());
  p.output.disable_scrolling();
  EXPECT_FALSE(p.output.is_following());
  EXPECT_TRUE(p.view.scroll_locked());
  p.output.scroll_up(50);                  // limited to half a page
  EXPECT_EQ(p.output.scroll_position(), 100 - 10);
  p.output.write("more\n");
  EXPECT_EQ(p.view.scroll_line(), 90);     // a frozen view does not move
  p.output.scroll_down(3);
  EXPECT_EQ(p.output.scroll_position(), 93);
  EXPECT_FALSE(p.output.is_following());
  p.output.scroll_down(10);
  EXPECT_TRUE(p.output.is_following());
  EXPECT_EQ(p.view.scroll_line(), 101);
  p.output.set_never_freeze(1);
  p.output.disable_scrolling();
  EXPECT_TRUE(p.output.is_following());
}

TEST(ansi_output, scroll_bar_drag_freezes_and_resumes)
{
  pane p;
  for (int i = 0; i < 100; i++)
    p.output.write("line\n");
  p.output.scrollbar_moved(40);
  EXPECT_FALSE(p.output.is_following());
  EXPECT_EQ(p.view.scroll_line(), 60);
  p.output.scrollbar_moved(80);
  EXPECT_TRUE(p.output.is_following());
}

TEST(ansi_output, copying_during_a_flood_sees_whole_lines)
{
  pane p;
  struct clip : tesk_text_view_host
  {
    std::vector<std::string> copies;
    void view_copy_text(const std::string& text) override { copies.push_back(text); }
  } host;
  p.view.set_host(&host);
  char line[64];
  for (int round = 0; round < 200; round++) {
    for (int i = 0; i < 50; i++) {
      int n = snprintf(line, sizeof line, "\x1b[3%dmline %d-%d\n", 1 + i % 7, round, i);
      p.output.display_socket_data(line, n);
    }
    tesk_text_mouse m;
    m.x = 1;
    m.y = 20;
    m.left_down = m.any_down = m.left_pressed = 1;
    p.view.mouse_event(m);
    p.output.display_socket_data("partial", 7);
    m.left_pressed = 0;
    m.motion = 1;
    m.x = 639;
    m.y = 150;
    p.view.mouse_event(m);
    if (round % 50 == 49)
      p.output.rerender();
  }
  ASSERT_FALSE(host.copies.empty());
  for (const std::string& copy : host.copies) {
    EXPECT_NE(copy.find("line "), std::string::npos);
    EXPECT_EQ(copy.find('\x1b'), std::string::npos);
  }
}

TEST(ansi_output, debug_fill_writes_every_line)
{
  pane p;
  long long characters = p.output.generate_debug_fill_data(2000, 7);
  EXPECT_EQ((long long)p.view.lines().all_text().size(), characters + (long long)strlen(" characters written ( kb).\n") +
                                                               (long long)std::to_string(characters).size() +
                                                               (long long)std::to_string(characters / 1000).size());
  EXPECT_GE(p.view.last_line(), 2000);
  EXPECT_EQ(p.output.render_runs().count(), 0);
}

}  // namespace

// With the timing trace on, a marked line is traced when it is complete, however it
// was split, and local text (the echo of a command) is traced as it is written.
TEST(ansi_output, timing_trace_marks_whole_lines_and_local_text)
{
  temp_dir dir;
  const std::string path = dir.path() + "/trace.txt";
  setenv("RUVANE_TRACE", path.c_str(), 1);
  setenv("RUVANE_TRACE_MARK", "Welcome!|End of the flood.", 1);
  ASSERT_EQ(tesk_trace_start_from_environment(), 1);
  pane p;
  const char text[] = "\x1b[1;32mEnd of the \x1b[0mflood.\nEnd of the flood.x\nWelcome!\n";
  for (const char& c : text)
    p.output.display_socket_data(&c, c ? 1 : 0);
  p.output.write("say hi\n");
  tesk_trace_stop();
  unsetenv("RUVANE_TRACE");
  unsetenv("RUVANE_TRACE_MARK");

  std::string trace = dir.read_file("trace.txt");
  std::vector<std::string> events;
  size_t at = 0;
  while ((at = trace.find(' ', at)) != std::string::npos) {
    size_t end = trace.find('\n', at);
    events.push_back(trace.substr(at + 1, end - at - 1));
    at = end;
  }
  ASSERT_FALSE(events.empty());
  events.erase(events.begin());
  EXPECT_EQ(events, (std::vector<std::string>{"mark 1", "mark 0", "local_text 7"}));
}
