#include "client/frame/mw_reading.h"

#include "client/config/menu_ids.h"
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/input/client_commands.h"
#include "client/output/main_output_window.h"
#include "client/panels/channel/channel_window.h"
#include "tesk_core/buffer.h"
#include "tesk_core/tesk_time.h"

#include <wx/app.h>
#include <wx/defs.h>

int tesk_reading_key_action(int key_code, int modifiers)
{
  const int ctrl = modifiers & (wxMOD_CONTROL | wxMOD_RAW_CONTROL);
  const int others = modifiers & (wxMOD_ALT | wxMOD_META);
  if (others)
    return TESK_READING_KEY_NONE;
  if (key_code == WXK_CONTROL || key_code == WXK_RAW_CONTROL)
    return TESK_READING_KEY_STOP_SPEECH;
  if (ctrl && (key_code == 'F' || key_code == 'f'))
    return (modifiers & wxMOD_SHIFT) ? TESK_READING_KEY_FIND_CHANNEL : TESK_READING_KEY_FIND_MAIN;
  return TESK_READING_KEY_NONE;
}

tesk_mw_reading::tesk_mw_reading(tesk_mw& frame) : frame_(frame), speech_(tesk_speech_engine_create())
{
  speech_.tell = [this](const char* text) { tell(text); };
  // The speech worker's answers come on its own thread while the timer may be stopped.
  speech_.set_wake([] { wxWakeUpIdle(); });
}

void tesk_mw_reading::tell(const char* text)
{
  Buffer line("\n");
  line.append(text);
  frame_.queue_message(line.text());
}

void tesk_mw_reading::attach()
{
  frame_.main_output->on_line = [this](const char* line) { speech_.output_line(line); };
  frame_.main_output->text_control->view.set_search_skip(tesk_find_command_echo);
  if (tesk_channel_window* channels = frame_.panels().channel_window())
    channels->on_line = [this](const char* channel, const char* line) { speech_.channel_line(channel, line); };
  speech_.start();
}

void tesk_mw_reading::tick()
{
  speech_.tick(tesk_monotonic_useconds() / 1000);
}

int tesk_mw_reading::handle_key(int key_code, int modifiers)
{
  switch (tesk_reading_key_action(key_code, modifiers)) {
    case TESK_READING_KEY_FIND_MAIN:
      find_command("", 0);
      return 1;
    case TESK_READING_KEY_FIND_CHANNEL:
      find_command("", 1);
      return 1;
    case TESK_READING_KEY_STOP_SPEECH:
      speech_.stop();
      return 0;
    default:
      return 0;
  }
}

void tesk_mw_reading::player_typed()
{
  speech_.player_typed();
}

void tesk_mw_reading::speech_command(const char* words)
{
  speech_.command(words);
  frame_.menu_checks().set(TESK_MENU_SPEECH, RConfig::GetSpeechEnable());
}

void tesk_mw_reading::find_command(const char* text, int channel)
{
  tesk_ansi_display* display = frame_.main_output;
  if (channel) {
    tesk_channel_window* channels = frame_.panels().channel_window();
    display = channels && channels->IsShown() ? channels->current_display() : nullptr;
    if (!display) {
      tell("There is no channel window to search.");
      return;
    }
  }
  display->open_find_bar(text ? text : "");
}
