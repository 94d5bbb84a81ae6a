// Speech and the find bars as the frame wires them: keys before any window, the "//speech"
// and "//find" commands, and new lines of the main output reaching a real speech service.
#include "client/frame/mw_reading.h"
#include "client/output/find_bar.h"
#include "client/output/main_output_window.h"
#include "support/main_frame.h"
#include "support/poll_until.h"
#include "support/speech_service.h"

#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct key_row
{
  const char* name;
  int code;
  int modifiers;
  int action;
};

const key_row key_table[] = {
    {"Ctrl+F", 'F', wxMOD_CONTROL, TESK_READING_KEY_FIND_MAIN},
    {"Ctrl+f", 'f', wxMOD_CONTROL, TESK_READING_KEY_FIND_MAIN},
    {"Ctrl+Shift+F", 'F', wxMOD_CONTROL | wxMOD_SHIFT, TESK_READING_KEY_FIND_CHANNEL},
    {"Ctrl alone", WXK_CONTROL, wxMOD_CONTROL, TESK_READING_KEY_STOP_SPEECH},
    {"F alone is typing", 'F', 0, TESK_READING_KEY_NONE},
    {"Shift+F is typing", 'F', wxMOD_SHIFT, TESK_READING_KEY_NONE},
    {"AltGr+F types a character", 'F', wxMOD_CONTROL | wxMOD_ALT, TESK_READING_KEY_NONE},
    {"Ctrl+G is not ours", 'G', wxMOD_CONTROL, TESK_READING_KEY_NONE},
};

TEST(reading_keys, actions_by_table)
{
  for (const key_row& row : key_table)
    EXPECT_EQ(tesk_reading_key_action(row.code, row.modifiers), row.action) << row.name;
}

wxKeyEvent key_event(int code, bool control, bool shift)
{
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = code;
  event.m_controlDown = control;
  event.m_shiftDown = shift;
  return event;
}

using ReadingAids = main_frame_test;

TEST_F(ReadingAids, CtrlFOpensTheMainFindBarAndFindCommandsSearch)
{
  tesk_main_window* output = frame->main_output;
  for (int i = 0; i < 200; i++)
    output->write(("line " + std::to_string(i) + (i == 30 ? " a Wyvern lands" : "") + "\n").c_str());
  EXPECT_FALSE(output->find_bar_shown());
  wxKeyEvent ctrl_f = key_event('F', true, false);
  frame->GetEventHandler()->ProcessEvent(ctrl_f);
  ASSERT_TRUE(output->find_bar_shown());
  output->close_find_bar();

  frame->handle_async_control_command("//find wyvern", 1);
  ASSERT_TRUE(output->find_bar_shown());
  EXPECT_EQ(output->find_bar()->field()->GetValue(), "wyvern");
  tesk_text_place match;
  ASSERT_EQ(output->text_control->view.current_match(&match), 1);
  EXPECT_STREQ(output->find_bar()->status(), "Found");
  EXPECT_EQ(match.line, 30) << "the echo of the command itself is not a match";
  EXPECT_TRUE(output->text_control->view.line_on_screen(match.line));
  EXPECT_TRUE(output->text_control->view.split_shown()) << "reading old text splits the pane";

  // A second find echoes again; round the text either way the old line is still the
  // only match, and no echo is marked.
  frame->handle_async_control_command("//find wyvern", 1);
  for (int forward : {0, 1, 0}) {
    ASSERT_EQ(output->find_bar()->find(forward), 1) << forward;
    ASSERT_EQ(output->text_control->view.current_match(&match), 1);
    EXPECT_EQ(match.line, 30) << forward;
  }
  std::vector<tesk_text_mark> marks;
  const tesk_text_view& view = output->text_control->view;
  view.search().marks_in(view.lines(), 0, view.last_line(), marks);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].line, 30);

  // Without a channel window there is nothing to search there: the player is told.
  frame->handle_async_control_command("//cfind wyvern", 1);
  EXPECT_NE(std::string(frame->pending_message()).find("There is no channel window to search."),
            std::string::npos)
      << frame->pending_message();
}

// The speech worker answers on its own thread: the frame's idle handler and timer bring
// the answer to the main output.
bool pump_until(const std::function<bool()>& done)
{
  return poll_until(
      [] {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
      },
      done, 8000, 10);
}

TEST_F(ReadingAids, SpeechWithoutAServiceSaysSoOnce)
{
  temp_dir nowhere;
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + nowhere.path() + "/none.sock").c_str(), 1);
  auto told = [&] { return frame->main_output->text_control->view.lines().all_text() + frame->pending_message(); };
  frame->handle_async_control_command("//speech on", 1);
  EXPECT_TRUE(pump_until([&] { return told().find("Speech is unavailable: ") != std::string::npos; })) << told();
  frame->handle_async_control_command("//speech", 1);
  EXPECT_TRUE(pump_until([&] { return told().find("Speech is on but unavailable") != std::string::npos; }))
      << told();
  unsetenv("SPEECHD_ADDRESS");
  const std::string text = told();
  EXPECT_EQ(text.find("Speech is unavailable: ", text.find("Speech is unavailable: ") + 1), std::string::npos)
      << text;
  EXPECT_EQ(RConfig::GetSpeechEnable(), 1) << "the setting stays as the player chose it";
  EXPECT_FALSE(frame->reading().tick_needed());
}

TEST_F(ReadingAids, NewOutputIsSpokenWithoutColourCodesAndCtrlStopsIt)
{
  if (!tesk_speech_built_in())
    GTEST_SKIP() << "built without speech (RUVANE_SPEECH off or no libspeechd-dev)";
  if (!speech_service::installed())
    GTEST_SKIP() << "speech-dispatcher is not installed (scripts/deps test installs it)";
  speech_service service(20);
  ASSERT_TRUE(service.running()) << service.log();
  frame->handle_async_control_command("//speech on", 1);
  ASSERT_TRUE(pump_until([&] { return frame->reading().speech().speaking() != 0; }));
  const char text[] = "\n\x1b[1;32mA goblin\x1b[0m arrives from the north.\n";
  frame->display_socket_data(text, (int)strlen(text));
  auto said = [&] {
    std::string all;
    for (const std::string& s : service.spoken())
      all += s + "\n";
    return all;
  };
  ASSERT_TRUE(poll_until([] { wxTheApp->Yield(true); },
                         [&] { return said().find("A goblin arrives from the north.") != std::string::npos; },
                         8000, 10))
      << said();
  EXPECT_EQ(said().find("[1;32m"), std::string::npos) << said();
  EXPECT_EQ(said().find("speech on"), std::string::npos) << "the typed command is not read back: " << said();
  ASSERT_TRUE(pump_until([&] { return !frame->reading().speech().busy(); }));
  EXPECT_FALSE(frame->reading().tick_needed()) << "nothing to say: the timer may rest";

  for (int i = 0; i < 3; i++)
    frame->main_output->write("more text arrives\n");
  ASSERT_GT(frame->reading().speech().queue().waiting(), 0);
  wxKeyEvent ctrl = key_event(WXK_CONTROL, true, false);
  frame->GetEventHandler()->ProcessEvent(ctrl);
  EXPECT_EQ(frame->reading().speech().queue().waiting(), 0);
  frame->handle_async_control_command("//speech off", 1);
  EXPECT_EQ(RConfig::GetSpeechEnable(), 0);
}

}  // namespace
