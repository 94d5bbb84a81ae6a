#include "client/input/line_edit.h"

#include "client/config/rconfig.h"
#include "client/protocol/login_state.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_core/ascii_text.h"
#include "tesk_core/buffer.h"

#include <wx/defs.h>

#include <cstdio>

namespace {

struct walking_key
{
  int code;
  const char* command;
};

// NumLock on gives the digit codes, NumLock off the navigation codes of the same keys.
const walking_key walking_keys[] = {
  {WXK_NUMPAD1, "southwest"}, {WXK_NUMPAD_END, "southwest"},
  {WXK_NUMPAD2, "south"},     {WXK_NUMPAD_DOWN, "south"},
  {WXK_NUMPAD3, "southeast"}, {WXK_NUMPAD_PAGEDOWN, "southeast"},
  {WXK_NUMPAD4, "west"},      {WXK_NUMPAD_LEFT, "west"},
  {WXK_NUMPAD5, "scan -rv"},  {WXK_NUMPAD_BEGIN, "scan -rv"},
  {WXK_NUMPAD6, "east"},      {WXK_NUMPAD_RIGHT, "east"},
  {WXK_NUMPAD7, "northwest"}, {WXK_NUMPAD_HOME, "northwest"},
  {WXK_NUMPAD8, "north"},     {WXK_NUMPAD_UP, "north"},
  {WXK_NUMPAD9, "northeast"}, {WXK_NUMPAD_PAGEUP, "northeast"},
  {WXK_NUMPAD_ADD, "up"},
  {WXK_NUMPAD_SUBTRACT, "down"},
  {WXK_NUMPAD_ENTER, "down"},
};

// Keypad navigation keys act as their main-keyboard twins when they do not walk.
int main_keyboard_code(int code)
{
  switch (code) {
  case WXK_NUMPAD_HOME: return WXK_HOME;
  case WXK_NUMPAD_END: return WXK_END;
  case WXK_NUMPAD_UP: return WXK_UP;
  case WXK_NUMPAD_DOWN: return WXK_DOWN;
  case WXK_NUMPAD_LEFT: return WXK_LEFT;
  case WXK_NUMPAD_RIGHT: return WXK_RIGHT;
  case WXK_NUMPAD_PAGEUP: return WXK_PAGEUP;
  case WXK_NUMPAD_PAGEDOWN: return WXK_PAGEDOWN;
  case WXK_NUMPAD_DELETE: return WXK_DELETE;
  case WXK_NUMPAD_ENTER: return WXK_RETURN;
  default: return code;
  }
}

int is_modifier_key(int code)
{
  switch (code) {
  case WXK_SHIFT: case WXK_ALT: case WXK_CONTROL: case WXK_WINDOWS_LEFT: case WXK_WINDOWS_RIGHT:
  case WXK_WINDOWS_MENU: case WXK_NUMLOCK: case WXK_CAPITAL: case WXK_SCROLL:
    return 1;
  default:
    return 0;
  }
}

// Shifted digit keys of the common layout; some keyboards report these codes
// instead of the digit with Shift.
const char shifted_digits[] = ")!@#$%^&*(";

// The digit 0..9 a code stands for, or -1; *shifted is set for the shifted symbols.
int digit_of(int code, int* shifted)
{
  if (code >= '0' && code <= '9')
    return code - '0';
  for (int d = 0; d <= 9; d++)
    if (code == shifted_digits[d]) {
      *shifted = 1;
      return d;
    }
  return -1;
}

int is_function_key(int code)
{
  return code >= WXK_F1 && code <= WXK_F12;
}

// Keys the text control would select or copy with (the line's own keys, such as
// Home, End and Up, never select); refused while input is hidden.
int selects_or_copies(int code, int modifiers)
{
  switch (code) {
  case 'A': case 'X': case WXK_INSERT:
    return (modifiers & TESK_KEY_CONTROL) != 0;
  case WXK_LEFT: case WXK_RIGHT:
    return (modifiers & TESK_KEY_SHIFT) != 0;
  default:
    return 0;
  }
}

// Line breaks and tabs stay; a carriage return (alone or before a line feed)
// becomes a line break and every other control character is dropped, so neither
// a paste nor a composed character can send terminal controls to the server.
std::wstring without_controls(const std::wstring& text)
{
  std::wstring clean;
  for (size_t i = 0; i < text.size(); i++) {
    wchar_t c = text[i];
    if (c == L'\r') {
      clean += L'\n';
      if (i + 1 < text.size() && text[i + 1] == L'\n')
        i++;
    } else if (c == L'\n' || c == L'\t' || (c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0))) {
      clean += c;
    }
  }
  return clean;
}

void append_utf8(std::string& out, unsigned long c)
{
  if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
    c = 0xFFFD;
  if (c < 0x80) {
    out += (char)c;
  } else if (c < 0x800) {
    out += (char)(0xC0 | (c >> 6));
    out += (char)(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += (char)(0xE0 | (c >> 12));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  } else {
    out += (char)(0xF0 | (c >> 18));
    out += (char)(0x80 | ((c >> 12) & 0x3F));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  }
}

std::string to_utf8(const std::wstring& text)
{
  std::string out;
  for (wchar_t c : text)
    append_utf8(out, (unsigned long)c);
  return out;
}

std::wstring from_utf8(const std::string& text)
{
  std::wstring out;
  int code = 0;
  for (const char* p = utf8_extract_glyph(text.c_str(), &code); p && code != 0;
       p = utf8_extract_glyph(p, &code))
    out += (wchar_t)code;
  return out;
}

}  // namespace

tesk_line_edit::tesk_line_edit(tesk_line_edit_host& host, tesk_line_text& field)
    : host_(host), field_(field)
{
  for (int s = 0; s < history_sets; s++) {
    for (int i = 0; i < history_slots; i++)
      filled_[s][i] = i < newest_slot;
    saved_position_[s] = 1;
  }
  history_[0][newest_slot] = "connect";
  filled_[0][newest_slot] = 1;
}

std::string tesk_line_edit::text() const
{
  return to_utf8(field_.value());
}

int tesk_line_edit::has_selection() const
{
  int from = 0;
  int to = 0;
  field_.get_selection(&from, &to);
  return from != to;
}

int tesk_line_edit::selection_start() const
{
  int from = 0;
  int to = 0;
  field_.get_selection(&from, &to);
  return from;
}

int tesk_line_edit::selection_end() const
{
  int from = 0;
  int to = 0;
  field_.get_selection(&from, &to);
  return to;
}

const char* tesk_line_edit::history_entry(int set, int slot) const
{
  if (set < 0 || set >= history_sets || slot < 0 || slot >= history_slots || !filled_[set][slot])
    return nullptr;
  return history_[set][slot].c_str();
}

// Keys --------------------------------------------------------------------------

int tesk_line_edit::key_down(int code, int modifiers)
{
  int was_held = key_held_;
  int held_code = held_key_;
  int held_command = held_with_command_;
  int command = (modifiers & TESK_KEY_CONTROL) != 0;
  if (key_hook_ && key_hook_(code, modifiers))
    return 1;
  key_held_ = 1;
  held_with_command_ = command;
  held_key_ = code;

  if (walking_command(code, modifiers, was_held, held_code))
    return 1;
  code = main_keyboard_code(code);
  if (whole_line_selected_key(code, modifiers))
    return 1;
  if (echo_disabled_ && selects_or_copies(code, modifiers))
    return 1;     // hidden text is neither selected nor copied
  if (command) {
    if (was_held && held_command == 1 && held_code == held_key_ && code != WXK_BACK)
      return 1;
    // Ctrl and Alt together are AltGr on some systems: a character, not a shortcut.
    if ((modifiers & TESK_KEY_ALT) && !is_function_key(code))
      return default_key(code);
    return command_key(code, modifiers);
  }
  return plain_key(code, modifiers);
}

void tesk_line_edit::key_up()
{
  key_held_ = 0;
}

int tesk_line_edit::walking_command(int code, int modifiers, int was_held, int held_code)
{
  if (!RConfig::GetKeypadWalking() || (modifiers & (TESK_KEY_CONTROL | TESK_KEY_SHIFT)))
    return 0;
  const char* command = nullptr;
  for (const walking_key& key : walking_keys)
    if (key.code == code)
      command = key.command;
  if (!command)
    return 0;
  if (was_held && held_code == code)
    return 1;     // automatic repeat: one step per press
  if (!host_.view().scrolling_enabled())
    host_.handle_async_tty_start();
  host_.handle_async_control_command(command, 1);
  return 1;
}

int tesk_line_edit::whole_line_selected_key(int code, int modifiers)
{
  int length = field_.length();
  if (length == 0 || selection_start() != 0 || selection_end() != length)
    return 0;
  if ((code == WXK_HOME || code == WXK_LEFT) && RConfig::GetCommandPushthrough()) {
    field_.set_insertion_point(0);
    return 1;
  }
  if (code == WXK_UP && !(modifiers & (TESK_KEY_CONTROL | TESK_KEY_SHIFT))) {
    field_.set_insertion_point(length);
    // The line shown is already the newest entry: step past it.
    history_up();
    history_up();
    return 1;
  }
  return 0;
}

int tesk_line_edit::command_key(int code, int modifiers)
{
  int shift = (modifiers & TESK_KEY_SHIFT) != 0;
  switch (code) {
  case 'C':
    if (has_selection()) {
      copy_selection();
      drop_selection();
    } else {
      clear();
      if (host_.view().has_mouse_selection())
        host_.view().clear_mouse_selection();
      else
        host_.handle_async_control_break();
    }
    return 1;
  case 'D':
    clear();
    host_.handle_async_control_break();
    return 1;
  case 'K':
    clear();
    return 1;
  case '\\':
    clear();
    host_.handle_async_control_abort();
    return 1;
  case 'M':
    host_.view().toggle_automap_display();
    return 1;
  case 'P':
    RConfig::SetHpbarEnable(!RConfig::GetHpbarEnable());
    return 1;
  case 'Q':
    if (!host_.view().scrolling_enabled())
      host_.handle_async_tty_start();
    else if (!host_.view().channel_window_scrolling_enabled())
      host_.view().set_channel_window_scrolling(1);
    return 1;
  case 'S':
  case 'Z':
    host_.handle_async_tty_stop();
    return 1;
  case 'V':
    manual_clipboard_paste();
    return 1;
  case '[':
  case '{':
    if (shift || code == '{')
      host_.view().decr_input_window_size();
    else
      host_.view().decr_automap_size();
    return 1;
  case ']':
  case '}':
    if (shift || code == '}')
      host_.view().incr_input_window_size();
    else
      host_.view().incr_automap_size();
    return 1;
  case '+':
  case '=':
  case WXK_NUMPAD_ADD:
    if (shift)
      host_.view().incr_chan_window_size();
    else
      host_.view().zoom_in();
    return 1;
  case '-':
  case '_':
  case WXK_NUMPAD_SUBTRACT:
    if (shift)
      host_.view().decr_chan_window_size();
    else
      host_.view().zoom_out();
    return 1;
  case WXK_RETURN:
    // The same line break on every platform, whatever the control does with Enter.
    field_.write(L"\n");
    return 1;
  case WXK_END:
    field_.set_insertion_point(field_.length());
    return 1;
  case WXK_HOME:
    field_.set_insertion_point(0);
    return 1;
  case WXK_UP:
  case WXK_PAGEUP:
    host_.view().scroll_up();
    return 1;
  case WXK_DOWN:
  case WXK_PAGEDOWN:
    host_.view().scroll_down();
    return 1;
  case WXK_ESCAPE:
    progressive_escape();
    return 1;
  default:
    break;
  }
  int shifted = shift;
  int digit = digit_of(code, &shifted);
  if (digit >= 0) {
    if (shifted)
      toggle_shifted_digit(digit);
    else
      host_.view().toggle_popup_window(digit == 0 ? 10 : digit);
    return 1;
  }
  if (is_function_key(code) && process_function_key_press(code, modifiers))
    return 1;
  return default_key(code);
}

void tesk_line_edit::toggle_shifted_digit(int digit)
{
  switch (digit) {
  case 1: host_.view().toggle_automap_display(); break;
  case 2: RConfig::SetGroupStatus(RConfig::GetGroupStatus() ? 0 : 1); break;
  case 3: RConfig::SetHpbarEnable(!RConfig::GetHpbarEnable()); break;
  case 4: RConfig::SetEnemyHpbarEnable(!RConfig::GetEnemyHpbarEnable()); break;
  case 5: RConfig::SetExpDisplay(!RConfig::GetExpDisplay()); break;
  case 7: RConfig::SetFkeyButton(!RConfig::GetFkeyButton()); break;
  case 8: RConfig::SetPopupDisplay(!RConfig::GetPopupDisplay()); break;
  case 9: RConfig::SetMwScrollbar(!RConfig::GetMwScrollbar()); break;
  default: break;   // 6 and 0 are reserved
  }
}

int tesk_line_edit::plain_key(int code, int modifiers)
{
  switch (code) {
  case WXK_RETURN:
    if (!host_.view().scrolling_enabled())
      host_.handle_async_tty_start();
    handle_line_input();
    return 1;
  case WXK_ESCAPE:
    progressive_escape();
    return 1;
  case WXK_END:
    field_.set_insertion_point(field_.length());
    return 1;
  case WXK_HOME:
    field_.set_insertion_point(0);
    return 1;
  case WXK_UP:
    history_up();
    return 1;
  case WXK_DOWN:
    history_down();
    return 1;
  case WXK_PAGEUP:
    host_.view().scroll_up();
    return 1;
  case WXK_PAGEDOWN:
    host_.view().scroll_down();
    return 1;
  case WXK_TAB:
    return 1;     // the focus stays on the command line and no tab is typed
  default:
    break;
  }
  if (is_function_key(code) && process_function_key_press(code, modifiers))
    return 1;
  return default_key(code);
}

void tesk_line_edit::progressive_escape()
{
  if (!host_.view().scrolling_enabled()) {
    host_.handle_async_tty_start();
    return;
  }
  if (!host_.view().channel_window_scrolling_enabled()) {
    host_.view().set_channel_window_scrolling(1);
    return;
  }
  clear();
  host_.view().clear_mouse_selection();
  host_.view().clear_channel_window_selection();
}

int tesk_line_edit::process_function_key_press(int code, int modifiers)
{
  if (!is_function_key(code) || host_.login_state() != TESK_LOGIN_PLAYING)
    return 0;
  // GTK reports Meta together with Alt; only Meta on its own stands for Command.
  int alt = (modifiers & TESK_KEY_ALT) != 0;
  int meta = (modifiers & TESK_KEY_META) != 0 && !alt;
  const char* prefix = "";
  if ((modifiers & TESK_KEY_CONTROL) || meta)
    prefix = "c";
  else if (alt)
    return 0;
  else if (modifiers & TESK_KEY_SHIFT)
    prefix = "s";
  char word[16];
  snprintf(word, sizeof word, "%sf%02d", prefix, code - WXK_F1 + 1);
  host_.handle_async_control_command(word, 0);
  host_.handle_async_tty_start();
  return 1;
}

int tesk_line_edit::default_key(int code)
{
  if (!is_modifier_key(code) && !host_.view().scrolling_enabled() && !RConfig::GetLockingScrollback())
    host_.handle_async_tty_start();
  return 0;
}

void tesk_line_edit::mouse_wheel(int rotation, int delta)
{
  if (rotation == 0)
    return;
  if (delta < 1)
    delta = 1;
  int before = wheel_accumulator_ / delta;
  wheel_accumulator_ += rotation;
  host_.handle_async_tty_stop();
  int after = wheel_accumulator_ / delta;
  if (after > before)
    host_.view().scroll_up(wheel_lines);
  else if (after < before)
    host_.view().scroll_down(wheel_lines);
}

// Cursor, selection and clipboard ---------------------------------------------------

void tesk_line_edit::set_cursor(int index)
{
  field_.set_insertion_point(index);
}

void tesk_line_edit::set_selection(int from, int to)
{
  if (echo_disabled_) {
    field_.set_insertion_point(to);
    return;
  }
  field_.select(from, to);
}

void tesk_line_edit::drop_selection()
{
  field_.set_insertion_point(field_.insertion_point());
}

void tesk_line_edit::copy_selection()
{
  if (!has_selection() || echo_disabled_)
    return;
  int from = selection_start();
  std::string utf8 = to_utf8(field_.value().substr(from, selection_end() - from));
  Buffer ascii;
  tesk_utf8_to_ascii(utf8.c_str(), ascii);
  host_.set_clipboard_text(ascii.text());
}

void tesk_line_edit::clear()
{
  field_.clear();
}

void tesk_line_edit::manual_clipboard_paste()
{
  tesk_log(TESK_LOG_DEBUG, "tesk_line_edit::manual_clipboard_paste()\n");
  std::string pasted;
  if (!host_.get_clipboard_text(pasted))
    pasted.clear();
  std::wstring clean = without_controls(from_utf8(pasted));
  int from = selection_start();
  int room = max_text_length - (field_.length() - (selection_end() - from));
  if (room < 0)
    room = 0;
  if ((int)clean.size() > room)
    clean.resize(room);
  field_.write(clean);
}

// Colours and echo -----------------------------------------------------------------

// Hidden input stays hidden until the server turns echo back on: a second password
// prompt after a wrong one must not show what is typed.
void tesk_line_edit::force_set_color()
{
  field_.set_hidden(echo_disabled_);
}

void tesk_line_edit::enable_echo()
{
  echo_disabled_ = 0;
  force_set_color();
}

void tesk_line_edit::disable_echo()
{
  echo_disabled_ = 1;
  force_set_color();
}

// Sending and history ------------------------------------------------------------------

// The one place where typed text becomes the ASCII the game takes.
void tesk_line_edit::handle_line_input()
{
  std::string utf8 = to_utf8(without_controls(field_.value()));
  Buffer ascii;
  tesk_utf8_to_ascii(utf8.c_str(), ascii);
  Buffer line;
  line.append(ascii.text(), ascii.length() < max_sent_length ? ascii.length() : max_sent_length);
  if (line.length() > 0)
    history_store(line.text());
  // A hidden password never stays in the field, not even selected for push-through.
  if (host_.login_state() == TESK_LOGIN_PLAYING && RConfig::GetCommandPushthrough() && !echo_disabled_) {
    field_.clear();
    field_.write(from_utf8(line.text()));
    field_.select(0, field_.length());
  } else {
    clear();
  }
  host_.handle_async_control_command(line.text(), 1);
  force_set_color();
}

void tesk_line_edit::history_store(const char* text)
{
  if (echo_disabled_ || !text)
    return;
  std::string* set = history_[active_set_];
  int* filled = filled_[active_set_];
  if (!(filled[newest_slot] && set[newest_slot] == text)) {
    for (int i = history_slots - 1; i > newest_slot; i--) {
      set[i].swap(set[i - 1]);
      filled[i] = filled[i - 1];
    }
    set[newest_slot] = text;
    filled[newest_slot] = 1;
  }
  position_ = 1;
  if (!filled[1]) {
    tesk_log(TESK_LOG_DEBUG, "Error in history_store(), entry 1 null?\n");
    return;
  }
  set[1].clear();
}

void tesk_line_edit::show_history_slot(int slot)
{
  field_.clear();
  field_.write(from_utf8(history_[active_set_][slot]));
  field_.set_insertion_point(field_.length());
}

// Slot 1 keeps the line being edited while browsing; hidden text is never kept.
void tesk_line_edit::keep_edit_line()
{
  history_[active_set_][1] = echo_disabled_ ? std::string() : to_utf8(field_.value());
}

void tesk_line_edit::history_up()
{
  if (!cursor_at_end()) {
    int cursor = field_.insertion_point();
    std::wstring text = field_.value();
    size_t found = cursor > 0 ? text.rfind(L'\n', cursor - 1) : std::wstring::npos;
    field_.set_insertion_point(found == std::wstring::npos ? 0 : (int)found);
    return;
  }
  int p = position_;
  int* filled = filled_[active_set_];
  if (p > history_slots - 2 || !filled[p] || !filled[p + 1])
    return;
  if (p == 1)
    keep_edit_line();
  position_ = p + 1;
  show_history_slot(p + 1);
}

void tesk_line_edit::history_down()
{
  if (!cursor_at_end()) {
    int cursor = field_.insertion_point();
    std::wstring text = field_.value();
    size_t found = text.find(L'\n', cursor + 1);
    field_.set_insertion_point(found == std::wstring::npos ? field_.length() : (int)found);
    return;
  }
  int p = position_;
  if (p < 1) {
    clear();
    return;
  }
  int* filled = filled_[active_set_];
  if (!filled[p])
    return;
  if (p == 1)
    keep_edit_line();
  position_ = p - 1;
  if (!filled[p - 1])
    return;
  show_history_slot(p - 1);
}

void tesk_line_edit::swap_history(int set)
{
  if (set < 0 || set >= history_sets || set == active_set_)
    return;
  saved_position_[active_set_] = position_;
  active_set_ = set;
  position_ = saved_position_[set];
}

void tesk_line_edit::history_display()
{
  host_.display_set_default_colors();
  host_.display_write("\nRecent Command History:");
  for (int slot = history_listed; slot >= newest_slot; slot--) {
    const char* entry = history_entry(active_set_, slot);
    if (!entry)
      continue;
    char number[16];
    snprintf(number, sizeof number, "\n%2d - ", slot - 1);
    host_.display_write(number);
    host_.display_write(entry);
  }
  host_.display_write("\n");
}
