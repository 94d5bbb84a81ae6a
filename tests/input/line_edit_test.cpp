// The command line through its real toolkit control: keys arrive as toolkit key
// events at the control the player types into, the logic's answers land in the
// control's own text, and the frame's side is a recording host.
#include "client/config/rconfig.h"
#include "client/input/input_window.h"
#include "client/input/line_edit.h"
#include "client/widgets/clipboard.h"
#include "support/config_home.h"
#include "support/log_capture.h"
#include "support/poll_until.h"
#include "support/recording_view.h"
#include "support/x_keyboard.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/defs.h>
#include <wx/frame.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

constexpr int ctrl = TESK_KEY_CONTROL;
constexpr int shift = TESK_KEY_SHIFT;
constexpr int alt = TESK_KEY_ALT;
constexpr int meta = TESK_KEY_META;

// Stands where the main frame stands: keeps the panels' state the editor reads
// and writes every call it receives into one log, in order.
class recording_host : public tesk_line_edit_host
{
public:
  void handle_async_control_command(const char* text, int echo) override
  {
    note(std::string(echo ? "send " : "send-quiet ") + text);
  }
  void handle_async_control_break() override { note("break"); }
  void handle_async_control_abort() override { note("abort"); }
  void handle_async_tty_start() override { view_actions.following = 1; note("resume"); }
  void handle_async_tty_stop() override { view_actions.following = 0; note("freeze"); }
  tesk_view_actions& view() override { return view_actions; }
  void display_set_default_colors() override { output += "[default]"; }
  void display_write(const char* text) override { output += text; }
  int login_state() override { return login; }
  void set_clipboard_text(const char* text) override
  {
    if (system_clipboard)
      set_clipboard_data(wxString::FromAscii(text));
    clipboard = text;
    note("copy");
  }
  int get_clipboard_text(std::string& text) override
  {
    if (system_clipboard) {
      wxString data;
      if (!get_clipboard_data(data))
        return 0;
      text = data.ToStdString();
      return 1;
    }
    if (!clipboard_has_text)
      return 0;
    text = clipboard;
    return 1;
  }

  void note(const std::string& what)
  {
    if (!calls.empty())
      calls += "; ";
    calls += what;
  }

  std::string calls;
  std::string output;
  std::string clipboard;
  int clipboard_has_text = 1;
  int system_clipboard = 0;     // the real clipboard helpers instead of the string above
  int login = 0;
  recording_view view_actions{[this](const std::string& what) { note(what); }};
};

class LineEdit : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(home_.config_dir().empty());
    RConfig::forget_all();
    RConfig::Instance()->setup_default_config("");
    ASSERT_NE(nullptr, RConfig::Instance()->current());
    RConfig::SetKeypadWalking(0);
    RConfig::SetCommandPushthrough(0);
    RConfig::SetLockingScrollback(0);
    frame_ = new wxFrame(nullptr, wxID_ANY, "line edit", wxPoint(0, 0), wxSize(640, 160));
    input_ = new tesk_input_window(frame_, wxID_ANY, "main", host);
    input_->SetSize(0, 0, 640, 60);
    frame_->Show();
  }
  void TearDown() override
  {
    frame_->Destroy();
    wxTheApp->ProcessIdle();
    RConfig::forget_all();
  }

  tesk_line_edit& edit() { return input_->line_edit(); }
  wxTextCtrl* field() { return input_->control().active(); }

  // One toolkit key event at the control the player types into; true when the
  // command line left it to the control.
  bool key_event(wxEventType type, int code, int modifiers)
  {
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.m_shiftDown = (modifiers & shift) != 0;
    event.m_controlDown = (modifiers & ctrl) != 0;
    event.m_altDown = (modifiers & alt) != 0;
    event.m_metaDown = (modifiers & meta) != 0;
    event.SetEventObject(field());
    event.SetId(field()->GetId());
    return !field()->GetEventHandler()->ProcessEvent(event) || event.GetSkipped();
  }

  // A key press and release; a key left to the control types its character, as
  // the control does with a key it is given.
  void press(int code, int modifiers = 0, int character = 0)
  {
    if (key_event(wxEVT_KEY_DOWN, code, modifiers) && character)
      field()->WriteText(wxString(wxUniChar((unsigned)character)));
    key_event(wxEVT_KEY_UP, code, modifiers);
  }
  void type(const std::string& text)
  {
    for (char c : text)
      press(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, 0, (unsigned char)c);
  }
  void enter(const std::string& text)
  {
    type(text);
    press(WXK_RETURN);
  }

  config_home home_;
  recording_host host;
  wxFrame* frame_ = nullptr;
  tesk_input_window* input_ = nullptr;
};

// One key in a given state and what the frame is asked to do.
struct key_case
{
  const char* name;
  int code;
  int modifiers;
  int walking;
  int frozen;
  const char* expected_calls;
};

class KeyDispatch : public LineEdit, public testing::WithParamInterface<key_case>
{
};

TEST_P(KeyDispatch, AsksTheFrameForTheBoundAction)
{
  const key_case& c = GetParam();
  RConfig::SetKeypadWalking(c.walking);
  host.view_actions.following = !c.frozen;
  press(c.code, c.modifiers);
  EXPECT_EQ(c.expected_calls, host.calls);
}

const key_case key_cases[] = {
  // Keypad walking: NumLock on gives digits, NumLock off the navigation codes.
  {"Keypad1", WXK_NUMPAD1, 0, 1, 0, "send southwest"},
  {"KeypadEndNumLockOff", WXK_NUMPAD_END, 0, 1, 0, "send southwest"},
  {"Keypad2", WXK_NUMPAD2, 0, 1, 0, "send south"},
  {"KeypadDownNumLockOff", WXK_NUMPAD_DOWN, 0, 1, 0, "send south"},
  {"Keypad3", WXK_NUMPAD3, 0, 1, 0, "send southeast"},
  {"KeypadPageDownNumLockOff", WXK_NUMPAD_PAGEDOWN, 0, 1, 0, "send southeast"},
  {"Keypad4", WXK_NUMPAD4, 0, 1, 0, "send west"},
  {"KeypadLeftNumLockOff", WXK_NUMPAD_LEFT, 0, 1, 0, "send west"},
  {"Keypad5", WXK_NUMPAD5, 0, 1, 0, "send scan -rv"},
  {"KeypadBeginNumLockOff", WXK_NUMPAD_BEGIN, 0, 1, 0, "send scan -rv"},
  {"Keypad6", WXK_NUMPAD6, 0, 1, 0, "send east"},
  {"KeypadRightNumLockOff", WXK_NUMPAD_RIGHT, 0, 1, 0, "send east"},
  {"Keypad7", WXK_NUMPAD7, 0, 1, 0, "send northwest"},
  {"KeypadHomeNumLockOff", WXK_NUMPAD_HOME, 0, 1, 0, "send northwest"},
  {"Keypad8", WXK_NUMPAD8, 0, 1, 0, "send north"},
  {"KeypadUpNumLockOff", WXK_NUMPAD_UP, 0, 1, 0, "send north"},
  {"Keypad9", WXK_NUMPAD9, 0, 1, 0, "send northeast"},
  {"KeypadPageUpNumLockOff", WXK_NUMPAD_PAGEUP, 0, 1, 0, "send northeast"},
  {"KeypadPlus", WXK_NUMPAD_ADD, 0, 1, 0, "send up"},
  {"KeypadMinus", WXK_NUMPAD_SUBTRACT, 0, 1, 0, "send down"},
  {"KeypadEnter", WXK_NUMPAD_ENTER, 0, 1, 0, "send down"},
  {"KeypadWithAlt", WXK_NUMPAD8, alt, 1, 0, "send north"},
  {"KeypadWhileFrozenResumesFirst", WXK_NUMPAD8, 0, 1, 1, "resume; send north"},
  {"KeypadWalkingOff", WXK_NUMPAD8, 0, 0, 0, ""},
  {"KeypadWithShift", WXK_NUMPAD8, shift, 1, 0, ""},
  {"KeypadWithCtrl", WXK_NUMPAD8, ctrl, 1, 0, ""},
  {"ShiftKeypadEnterSubmits", WXK_NUMPAD_ENTER, shift, 1, 0, "send "},
  {"KeypadEnterWalkingOffSubmits", WXK_NUMPAD_ENTER, 0, 0, 0, "send "},
  {"EnterWhileFrozenResumes", WXK_RETURN, 0, 0, 1, "resume; send "},
  // Scrolling keys.
  {"PageUp", WXK_PAGEUP, 0, 0, 0, "page-up"},
  {"PageDown", WXK_PAGEDOWN, 0, 0, 0, "page-down"},
  {"KeypadPageUpNumLockOffNotWalking", WXK_NUMPAD_PAGEUP, 0, 0, 0, "page-up"},
  {"CtrlUp", WXK_UP, ctrl, 0, 0, "page-up"},
  {"CtrlPageUp", WXK_PAGEUP, ctrl, 0, 0, "page-up"},
  {"CtrlDown", WXK_DOWN, ctrl, 0, 0, "page-down"},
  {"CtrlPageDown", WXK_PAGEDOWN, ctrl, 0, 0, "page-down"},
  // Control shortcuts.
  {"CtrlD", 'D', ctrl, 0, 0, "break"},
  {"CtrlBackslash", '\\', ctrl, 0, 0, "abort"},
  {"CtrlM", 'M', ctrl, 0, 0, "automap"},
  {"CtrlS", 'S', ctrl, 0, 0, "freeze"},
  {"CtrlZ", 'Z', ctrl, 0, 0, "freeze"},
  {"CtrlQFrozen", 'Q', ctrl, 0, 1, "resume"},
  {"CtrlQFollowing", 'Q', ctrl, 0, 0, ""},
  {"CtrlBracket", '[', ctrl, 0, 0, "automap-"},
  {"CtrlShiftBracket", '[', ctrl | shift, 0, 0, "input-"},
  {"CtrlBrace", '{', ctrl | shift, 0, 0, "input-"},
  {"CtrlCloseBracket", ']', ctrl, 0, 0, "automap+"},
  {"CtrlShiftCloseBracket", ']', ctrl | shift, 0, 0, "input+"},
  {"CtrlCloseBrace", '}', ctrl | shift, 0, 0, "input+"},
  {"CtrlEquals", '=', ctrl, 0, 0, "zoom-in"},
  {"CtrlPlusUnshifted", '+', ctrl, 0, 0, "zoom-in"},
  {"CtrlKeypadPlus", WXK_NUMPAD_ADD, ctrl, 1, 0, "zoom-in"},
  {"CtrlShiftEquals", '=', ctrl | shift, 0, 0, "channel+"},
  {"CtrlShiftPlus", '+', ctrl | shift, 0, 0, "channel+"},
  {"CtrlMinus", '-', ctrl, 0, 0, "zoom-out"},
  {"CtrlKeypadMinus", WXK_NUMPAD_SUBTRACT, ctrl, 1, 0, "zoom-out"},
  {"CtrlShiftMinus", '-', ctrl | shift, 0, 0, "channel-"},
  {"CtrlShiftUnderscore", '_', ctrl | shift, 0, 0, "channel-"},
  {"Ctrl1", '1', ctrl, 0, 0, "popup 1"},
  {"Ctrl9", '9', ctrl, 0, 0, "popup 9"},
  {"Ctrl0", '0', ctrl, 0, 0, "popup 10"},
  {"CtrlShift1", '1', ctrl | shift, 0, 0, "automap"},
  {"CtrlExclamation", '!', ctrl | shift, 0, 0, "automap"},
  {"CtrlShift6", '6', ctrl | shift, 0, 0, ""},
  {"CtrlShift0", '0', ctrl | shift, 0, 0, ""},
  {"CtrlCloseParen", ')', ctrl | shift, 0, 0, ""},
  {"CtrlEscapeFrozen", WXK_ESCAPE, ctrl, 0, 1, "resume"},
  // Any other key resumes a frozen output; modifier keys on their own do not.
  {"LetterWhileFrozen", 'A', 0, 0, 1, "resume"},
  {"ShiftAloneWhileFrozen", WXK_SHIFT, shift, 0, 1, ""},
  {"CtrlAloneWhileFrozen", WXK_CONTROL, ctrl, 0, 1, ""},
  // Function keys need a logged-in player (see the FunctionKeys table).
  {"F3NotPlaying", WXK_F3, 0, 0, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyDispatch, testing::ValuesIn(key_cases),
                         [](const testing::TestParamInfo<key_case>& info) { return info.param.name; });

// Ctrl+Shift with a digit toggles a setting; the shifted symbol counts the same.
struct toggle_case
{
  const char* name;
  int code;
  int (*get)();
};

class SettingToggles : public LineEdit, public testing::WithParamInterface<toggle_case>
{
};

TEST_P(SettingToggles, FlipTheSettingAndBack)
{
  const toggle_case& c = GetParam();
  int before = c.get();
  press(c.code, ctrl | shift);
  EXPECT_NE(before != 0, c.get() != 0);
  press(c.code, ctrl | shift);
  EXPECT_EQ(before != 0, c.get() != 0);
  EXPECT_EQ("", host.calls);
}

const toggle_case toggle_cases[] = {
  {"Shift2GroupStatus", '2', RConfig::GetGroupStatus},
  {"AtGroupStatus", '@', RConfig::GetGroupStatus},
  {"Shift3HpBar", '3', RConfig::GetHpbarEnable},
  {"HashHpBar", '#', RConfig::GetHpbarEnable},
  {"Shift4EnemyHpBar", '4', RConfig::GetEnemyHpbarEnable},
  {"Shift5Experience", '5', RConfig::GetExpDisplay},
  {"Shift7FunctionKeyButtons", '7', RConfig::GetFkeyButton},
  {"AmpersandFunctionKeyButtons", '&', RConfig::GetFkeyButton},
  {"Shift8PopupDisplay", '8', RConfig::GetPopupDisplay},
  {"Shift9MainScrollBar", '9', RConfig::GetMwScrollbar},
  {"OpenParenMainScrollBar", '(', RConfig::GetMwScrollbar},
};

INSTANTIATE_TEST_SUITE_P(Table, SettingToggles, testing::ValuesIn(toggle_cases),
                         [](const testing::TestParamInfo<toggle_case>& info) { return info.param.name; });

TEST_F(LineEdit, CtrlPTogglesTheHpBar)
{
  int before = RConfig::GetHpbarEnable();
  press('P', ctrl);
  EXPECT_EQ(!before, RConfig::GetHpbarEnable());
}

// Function keys: the word sent for each modifier, or the key left alone.
struct fkey_case
{
  const char* name;
  int code;
  int modifiers;
  const char* expected_calls;
};

class FunctionKeys : public LineEdit, public testing::WithParamInterface<fkey_case>
{
};

TEST_P(FunctionKeys, SendTheirWordUnechoedWhilePlaying)
{
  const fkey_case& c = GetParam();
  host.login = 2;
  host.view_actions.following = 0;
  press(c.code, c.modifiers);
  EXPECT_EQ(c.expected_calls, host.calls);
}

const fkey_case fkey_cases[] = {
  {"F1", WXK_F1, 0, "send-quiet f01; resume"},
  {"F12", WXK_F12, 0, "send-quiet f12; resume"},
  {"ShiftF3", WXK_F3, shift, "send-quiet sf03; resume"},
  {"CtrlF3", WXK_F3, ctrl, "send-quiet cf03; resume"},
  {"CtrlShiftF3", WXK_F3, ctrl | shift, "send-quiet cf03; resume"},
  {"MetaF3", WXK_F3, meta, "send-quiet cf03; resume"},
  // Alt is left to the text field, also when GTK reports Meta with it; the
  // field's default then resumes the frozen output.
  {"AltF3", WXK_F3, alt, "resume"},
  {"AltMetaF3", WXK_F3, alt | meta, "resume"},
  {"AltShiftF3", WXK_F3, alt | shift, "resume"},
};

INSTANTIATE_TEST_SUITE_P(Table, FunctionKeys, testing::ValuesIn(fkey_cases),
                         [](const testing::TestParamInfo<fkey_case>& info) { return info.param.name; });

TEST_F(LineEdit, HeldWalkingKeySendsOneStepPerPress)
{
  RConfig::SetKeypadWalking(1);
  key_event(wxEVT_KEY_DOWN, WXK_NUMPAD8, 0);
  key_event(wxEVT_KEY_DOWN, WXK_NUMPAD8, 0);   // automatic repeat: no release in between
  key_event(wxEVT_KEY_DOWN, WXK_NUMPAD8, 0);
  key_event(wxEVT_KEY_UP, WXK_NUMPAD8, 0);
  key_event(wxEVT_KEY_DOWN, WXK_NUMPAD8, 0);
  EXPECT_EQ("send north; send north", host.calls);
}

TEST_F(LineEdit, HeldControlShortcutActsOnceButBackspaceRepeats)
{
  key_event(wxEVT_KEY_DOWN, 'Z', ctrl);
  EXPECT_FALSE(key_event(wxEVT_KEY_DOWN, 'Z', ctrl));   // the repeat is swallowed too
  key_event(wxEVT_KEY_UP, 'Z', ctrl);
  EXPECT_EQ("freeze", host.calls);

  // Every repeat of Ctrl+Backspace reaches the control, which deletes by word.
  RConfig::SetLockingScrollback(1);
  type("one two");
  EXPECT_TRUE(key_event(wxEVT_KEY_DOWN, WXK_BACK, ctrl));
  EXPECT_TRUE(key_event(wxEVT_KEY_DOWN, WXK_BACK, ctrl));
  EXPECT_EQ("freeze", host.calls);
}

TEST_F(LineEdit, CtrlEnterInsertsALineBreakWithoutSending)
{
  type("a");
  press(WXK_RETURN, ctrl);
  type("b");
  press(WXK_NUMPAD_ENTER, ctrl);
  EXPECT_EQ("a\nb\n", edit().text());
  EXPECT_EQ("", host.calls);
}

TEST_F(LineEdit, CtrlCCopiesASelectionOrClearsAndBreaks)
{
  type("kill rat");
  edit().set_selection(6, 8);
  press('C', ctrl);
  EXPECT_EQ("at", host.clipboard);
  EXPECT_FALSE(edit().has_selection());
  EXPECT_EQ(8, edit().cursor());
  EXPECT_EQ("kill rat", edit().text());

  host.calls.clear();
  press('C', ctrl);
  EXPECT_EQ("", edit().text());
  EXPECT_EQ("break", host.calls);

  host.view_actions.mouse_selection = 1;
  type("x");
  host.calls.clear();
  press('C', ctrl);
  EXPECT_EQ("", edit().text());
  EXPECT_EQ("clear-output-selection", host.calls);
}

TEST_F(LineEdit, CtrlKAndCtrlDClearTheLine)
{
  type("abc");
  press('K', ctrl);
  EXPECT_EQ("", edit().text());
  type("abc");
  press('D', ctrl);
  EXPECT_EQ("", edit().text());
  EXPECT_EQ("break", host.calls);
}

TEST_F(LineEdit, EscapeResumesOutputThenChannelThenClears)
{
  type("typed");
  host.view_actions.following = 0;
  host.view_actions.channel_following = 0;
  host.view_actions.mouse_selection = 1;
  press(WXK_ESCAPE);
  EXPECT_EQ("typed", edit().text());
  press(WXK_ESCAPE);
  EXPECT_EQ("typed", edit().text());
  press(WXK_ESCAPE);
  EXPECT_EQ("", edit().text());
  EXPECT_EQ("resume; channel-follow; clear-output-selection; clear-channel-selection", host.calls);
}

TEST_F(LineEdit, LockingScrollbackKeepsTheOutputFrozenWhileTyping)
{
  RConfig::SetLockingScrollback(1);
  host.view_actions.following = 0;
  type("abc");
  EXPECT_EQ("", host.calls);
  EXPECT_EQ("abc", edit().text());
}

TEST_F(LineEdit, EnterSendsTheLineEchoedAndClearsIt)
{
  enter("look");
  EXPECT_EQ("send look", host.calls);
  EXPECT_EQ("", edit().text());
  EXPECT_STREQ("look", edit().history_entry(0, 2));
}

TEST_F(LineEdit, EmptyLineIsSentButNotStored)
{
  press(WXK_RETURN);
  EXPECT_EQ("send ", host.calls);
  EXPECT_STREQ("connect", edit().history_entry(0, 2));
  EXPECT_EQ(nullptr, edit().history_entry(0, 3));
}

// The control keeps what was typed; the line turns into ASCII, without control
// characters, only when it is sent.
struct sent_case
{
  const char* name;
  const wchar_t* typed;
  const char* shown;
  const char* sent;
};

class SentText : public LineEdit, public testing::WithParamInterface<sent_case>
{
};

TEST_P(SentText, IsAsciiWithoutControls)
{
  const sent_case& c = GetParam();
  field()->WriteText(wxString(c.typed));
  EXPECT_EQ(c.shown, edit().text());
  press(WXK_RETURN);
  EXPECT_EQ(std::string("send ") + c.sent, host.calls);
}

const sent_case sent_cases[] = {
  {"AccentedLetter", L"caf\u00e9", "caf\xc3\xa9", "cafe"},
  {"EscapeSequence", L"say \x1b[31mred", "say \x1b[31mred", "say [31mred"},
  {"BellAndC1Control", L"a\ab\u0085c", "a\ab\xc2\x85" "c", "abc"},
  {"CarriageReturns", L"one\r\ntwo\rthree", "one\r\ntwo\rthree", "one\ntwo\nthree"},
  {"TabKept", L"a\tb", "a\tb", "a\tb"},
};

INSTANTIATE_TEST_SUITE_P(Table, SentText, testing::ValuesIn(sent_cases),
                         [](const testing::TestParamInfo<sent_case>& info) { return info.param.name; });

TEST_F(LineEdit, LongPastesAreBoundedAndLinesSentCut)
{
  host.clipboard = std::string(tesk_line_edit::max_text_length + 100, 'x');
  press('V', ctrl);
  EXPECT_EQ((size_t)tesk_line_edit::max_text_length, edit().text().size());
  host.calls.clear();
  press(WXK_RETURN);
  EXPECT_EQ("send " + std::string(tesk_line_edit::max_sent_length, 'x'), host.calls);
}

// History ------------------------------------------------------------------------------

TEST_F(LineEdit, FirstUpWhileDisconnectedOffersConnect)
{
  press(WXK_UP);
  EXPECT_EQ("connect", edit().text());
  edit().swap_history(1);
  edit().clear();
  press(WXK_UP);
  EXPECT_EQ("", edit().text());
}

TEST_F(LineEdit, RepeatedCommandIsStoredOnceAndNewOnesPushOlderDown)
{
  enter("north");
  enter("north");
  enter("south");
  EXPECT_STREQ("south", edit().history_entry(0, 2));
  EXPECT_STREQ("north", edit().history_entry(0, 3));
  EXPECT_STREQ("connect", edit().history_entry(0, 4));
  EXPECT_EQ(nullptr, edit().history_entry(0, 5));
  press(WXK_UP);
  EXPECT_EQ("south", edit().text());
  press(WXK_UP);
  EXPECT_EQ("north", edit().text());
  press(WXK_UP);
  EXPECT_EQ("connect", edit().text());
  press(WXK_UP);                       // the oldest: stays
  EXPECT_EQ("connect", edit().text());
  press(WXK_DOWN);
  EXPECT_EQ("north", edit().text());
}

TEST_F(LineEdit, NinetyEightCommandsAreKeptAndTheOldestFallsOut)
{
  edit().swap_history(2);
  for (int i = 1; i <= 99; i++)
    enter("cmd" + std::to_string(i));
  EXPECT_STREQ("cmd99", edit().history_entry(2, 2));
  EXPECT_STREQ("cmd2", edit().history_entry(2, 99));
  for (int i = 0; i < 150; i++)
    press(WXK_UP);
  EXPECT_EQ("cmd2", edit().text());
  EXPECT_EQ(99, edit().position());
}

TEST_F(LineEdit, DownFromAFreshLineClearsItAndUpBringsItBack)
{
  enter("first");
  type("half typed");
  press(WXK_DOWN);
  EXPECT_EQ("", edit().text());
  press(WXK_UP);
  EXPECT_EQ("half typed", edit().text());
  press(WXK_UP);
  EXPECT_EQ("first", edit().text());
  press(WXK_DOWN);
  EXPECT_EQ("half typed", edit().text());
}

TEST_F(LineEdit, UpAndDownInsideAMultiLineTextMoveTheCursor)
{
  enter("stored");
  type("one");
  press(WXK_RETURN, ctrl);
  type("two");
  press(WXK_RETURN, ctrl);
  type("three");
  edit().set_cursor(12);               // off the end: arrows move within the text
  press(WXK_UP);
  EXPECT_EQ(7, edit().cursor());         // the line break before "three"
  press(WXK_UP);
  EXPECT_EQ(3, edit().cursor());
  press(WXK_UP);
  EXPECT_EQ(0, edit().cursor());
  EXPECT_EQ("one\ntwo\nthree", edit().text());
  press(WXK_DOWN);
  EXPECT_EQ(3, edit().cursor());
  press(WXK_DOWN);
  EXPECT_EQ(7, edit().cursor());
  press(WXK_DOWN);
  EXPECT_EQ(13, edit().cursor());
  press(WXK_UP);                       // at the end: history
  EXPECT_EQ("stored", edit().text());
}

TEST_F(LineEdit, EachSetKeepsItsCommandsAndBrowsingPosition)
{
  enter("offline");
  edit().swap_history(1);
  enter("name");
  edit().swap_history(2);
  enter("look");
  enter("north");
  press(WXK_UP);
  press(WXK_UP);
  EXPECT_EQ("look", edit().text());
  edit().swap_history(0);
  edit().clear();
  press(WXK_UP);
  EXPECT_EQ("offline", edit().text());
  edit().swap_history(2);
  EXPECT_EQ(3, edit().position());
  edit().swap_history(2);                // the active set: nothing changes
  EXPECT_EQ(3, edit().position());
  EXPECT_STREQ("name", edit().history_entry(1, 2));
  EXPECT_EQ(nullptr, edit().history_entry(1, 3));
}

TEST_F(LineEdit, HistoryListingShowsNewestLastNumberedFromOne)
{
  enter("look");
  enter("north");
  edit().history_display();
  EXPECT_EQ("[default]\nRecent Command History:\n 3 - connect\n 2 - look\n 1 - north\n", host.output);
}

TEST_F(LineEdit, PushThroughLeavesTheSentCommandSelected)
{
  RConfig::SetCommandPushthrough(1);
  host.login = 2;
  edit().swap_history(2);
  enter("look");
  enter("kill rat");
  EXPECT_EQ("kill rat", edit().text());
  EXPECT_EQ(0, edit().selection_start());
  EXPECT_EQ(8, edit().selection_end());

  press(WXK_RETURN);                   // again
  EXPECT_EQ("send look; send kill rat; send kill rat", host.calls);

  press(WXK_UP);                       // the command before it
  EXPECT_EQ("look", edit().text());

  edit().clear();
  enter("say hi");
  press(WXK_HOME);
  EXPECT_FALSE(edit().has_selection());
  EXPECT_EQ(0, edit().cursor());

  edit().clear();
  enter("bow");
  type("w");                           // typing replaces the selection
  EXPECT_EQ("w", edit().text());
}

// Hidden input ----------------------------------------------------------------------

TEST_F(LineEdit, HiddenPasswordIsNeitherStoredNorSelectableAndStaysHiddenUntilEchoReturns)
{
  edit().swap_history(1);
  type("nam");
  edit().disable_echo();
  EXPECT_TRUE(input_->control().is_hidden());
  EXPECT_EQ(input_->control().hidden_control(), field());
  EXPECT_FALSE(input_->control().visible_control()->IsShown());
  EXPECT_EQ("", input_->control().visible_control()->GetValue());
  EXPECT_EQ("nam", edit().text());             // what was typed in the clear moves over
  edit().clear();
  type("Secret1");
  EXPECT_TRUE(edit().text_hidden());
  EXPECT_EQ(0, edit().local_echo_enabled());

  press(WXK_LEFT, shift);
  press('A', ctrl);
  edit().set_selection(0, 3);
  EXPECT_FALSE(edit().has_selection());
  press('X', ctrl);
  press(WXK_INSERT, ctrl);
  press('C', ctrl);                            // no selection: clears the line and breaks
  EXPECT_EQ("", host.clipboard);
  EXPECT_EQ("", edit().text());
  EXPECT_EQ("break", host.calls);

  host.calls.clear();
  type("Secret1");
  press(WXK_RETURN);
  EXPECT_EQ("send Secret1", host.calls);
  EXPECT_EQ(nullptr, edit().history_entry(1, 2));
  // A second prompt after a wrong password keeps the echo off: still hidden.
  EXPECT_TRUE(edit().text_hidden());
  EXPECT_EQ(input_->control().hidden_control(), field());
  EXPECT_EQ(0, edit().local_echo_enabled());

  type("Half");
  edit().enable_echo();
  EXPECT_EQ(input_->control().visible_control(), field());
  EXPECT_EQ("", edit().text());                // hidden text never comes into view
  EXPECT_EQ("", input_->control().hidden_control()->GetValue());
  enter("look");
  EXPECT_STREQ("look", edit().history_entry(1, 2));
  EXPECT_EQ(nullptr, edit().history_entry(1, 3));
}

TEST_F(LineEdit, HiddenTextIsNotKeptWhileBrowsingTheHistory)
{
  edit().disable_echo();
  type("Secret1");
  press(WXK_UP);
  EXPECT_EQ("connect", edit().text());
  EXPECT_STREQ("", edit().history_entry(0, 1));
  press(WXK_DOWN);
  EXPECT_EQ("", edit().text());
}

TEST_F(LineEdit, HiddenFieldIsGreyOnGrey)
{
  edit().disable_echo();
  wxTextCtrl* hidden = input_->control().hidden_control();
  EXPECT_EQ(hidden->GetBackgroundColour(), hidden->GetForegroundColour());
  EXPECT_EQ(wxColour(64, 64, 64), hidden->GetBackgroundColour());
  edit().enable_echo();
  EXPECT_EQ(wxColour(255, 255, 255), field()->GetForegroundColour());
  EXPECT_EQ(wxColour(64, 64, 64), field()->GetBackgroundColour());
}

TEST_F(LineEdit, HiddenPasswordNeverStaysSelectedForPushThrough)
{
  RConfig::SetCommandPushthrough(1);
  host.login = 2;
  edit().disable_echo();
  enter("Secret1");
  EXPECT_EQ("", edit().text());
  EXPECT_FALSE(edit().has_selection());
}

TEST_F(LineEdit, HistoryIsStillBrowsableWhileEchoIsOff)
{
  enter("look");
  edit().disable_echo();
  press(WXK_UP);
  EXPECT_EQ("look", edit().text());
}

// Paste and wheel -----------------------------------------------------------------------

TEST_F(LineEdit, PasteReplacesTheSelectionAndKeepsLineBreaks)
{
  log_capture log(2);
  type("say XX now");
  edit().set_selection(4, 6);
  host.clipboard = "one\r\ntwo\rthree\x1b[31m";
  press('V', ctrl);
  EXPECT_EQ("say one\ntwo\nthree[31m now", edit().text());
  EXPECT_TRUE(log.contains("tesk_line_edit::manual_clipboard_paste()\n"));

  host.calls.clear();
  press(WXK_RETURN);
  EXPECT_EQ("send say one\ntwo\nthree[31m now", host.calls);
}

TEST_F(LineEdit, PasteWithoutClipboardTextOnlyDropsTheSelection)
{
  type("abcd");
  edit().set_selection(1, 3);
  host.clipboard_has_text = 0;
  edit().manual_clipboard_paste();
  EXPECT_EQ("ad", edit().text());
}

TEST_F(LineEdit, WheelScrollsThreeLinesPerNotchAndCountsPartialNotches)
{
  edit().mouse_wheel(0, 120);
  EXPECT_EQ("", host.calls);
  edit().mouse_wheel(120, 120);
  edit().mouse_wheel(-120, 120);
  edit().mouse_wheel(-60, 120);          // half a notch: summed, no scroll yet
  edit().mouse_wheel(-60, 120);
  EXPECT_EQ("freeze; up 3; freeze; down 3; freeze; freeze; down 3", host.calls);
}

// Real keys --------------------------------------------------------------------------
// The X server's test extension types into the focused control, so the toolkit's
// own editing, pasting and the key codes GTK reports are all in play.

class RealKeys : public LineEdit
{
protected:
  void SetUp() override
  {
    LineEdit::SetUp();
    frame_->Raise();
    input_->SetFocus();
    ASSERT_TRUE(settle([&] { return wxWindow::FindFocus() == field(); }));
  }

  // Lets the toolkit deliver what the X server sent until done() holds (or 3 s).
  bool settle(const std::function<bool()>& done)
  {
    return poll_until(
        [] {
          wxTheApp->Yield(true);
          wxTheApp->ProcessIdle();
        },
        done, 3000, 5);
  }
  void settle_a_little()
  {
    int rounds = 0;
    settle([&] { return ++rounds > 20; });
  }
  void keys(const char* text)
  {
    sim_.Text(text);
    settle_a_little();
  }
  void key(int code, int modifiers = wxMOD_NONE)
  {
    sim_.Char(code, modifiers);
    settle_a_little();
  }

  wxUIActionSimulator sim_;
};

TEST_F(RealKeys, TheControlEditsAndTheLineKeysStillAct)
{
  RConfig::SetLockingScrollback(1);
  keys("say hello");
  EXPECT_EQ("say hello", edit().text());
  key(WXK_LEFT, wxMOD_CONTROL);        // to the start of "hello"
  EXPECT_EQ(4, edit().cursor());
  key(WXK_RIGHT, wxMOD_SHIFT);
  key(WXK_RIGHT, wxMOD_SHIFT);
  EXPECT_EQ(4, edit().selection_start());
  EXPECT_EQ(6, edit().selection_end());
  keys("J");
  EXPECT_EQ("say Jllo", edit().text());
  key(WXK_HOME);
  key(WXK_DELETE);
  EXPECT_EQ("ay Jllo", edit().text());
  key(WXK_END);
  key(WXK_BACK);
  EXPECT_EQ("ay Jll", edit().text());
  key(WXK_BACK, wxMOD_CONTROL);        // a word at a time
  EXPECT_EQ("ay ", edit().text());
  EXPECT_EQ("", host.calls);

  key(WXK_RETURN);
  EXPECT_EQ("send ay ", host.calls);
  EXPECT_EQ("", edit().text());
  key(WXK_UP);
  EXPECT_EQ("ay ", edit().text());
  key(WXK_DOWN);
  EXPECT_EQ("", edit().text());
  key(WXK_PAGEUP);
  key(WXK_F5);                         // not logged in: left to the control
  key(WXK_ESCAPE);
  EXPECT_EQ("send ay ; page-up; resume", host.calls);
}

TEST_F(RealKeys, CtrlVAndShiftInsertPasteTheClipboardAsAscii)
{
  host.system_clipboard = 1;
  ASSERT_EQ(1, set_clipboard_data(wxString::FromUTF8("caf\xc3\xa9")));
  keys("ab");
  key(WXK_LEFT);
  key('v', wxMOD_CONTROL);
  EXPECT_EQ("acafeb", edit().text());
  ASSERT_EQ(1, set_clipboard_data("X"));
  log_capture log(2);
  key(WXK_INSERT, wxMOD_SHIFT);        // the control's own paste, through the paste event
  EXPECT_EQ("acafeXb", edit().text());
  EXPECT_TRUE(log.contains("tesk_line_edit::pasteEvent()\n"));
}

TEST_F(RealKeys, DoubleClickSelectsAWord)
{
  keys("say hello now");
  wxPoint at = field()->PositionToCoords(5);
  ASSERT_NE(wxDefaultPosition, at);
  sim_.MouseMove(field()->ClientToScreen(at + wxPoint(2, 4)));
  settle_a_little();
  sim_.MouseDblClick();
  settle_a_little();
  EXPECT_EQ(4, edit().selection_start());
  EXPECT_EQ(9, edit().selection_end());
}

#ifdef __WXGTK__
TEST_F(RealKeys, MiddleClickPastesThePrimarySelection)
{
  wxTheClipboard->UsePrimarySelection(true);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject("north"));
  wxTheClipboard->Close();
  wxTheClipboard->UsePrimarySelection(false);
  sim_.MouseMove(field()->ClientToScreen(wxPoint(4, 4)));
  settle_a_little();
  sim_.MouseClick(wxMOUSE_BTN_MIDDLE);
  EXPECT_TRUE(settle([&] { return edit().text() == "north"; })) << edit().text();
}

// The text a screen reader is given for a toolkit control, through the toolkit's
// accessibility objects (looked up at run time: the test links no GTK headers).
std::string accessible_text(wxWindow* window)
{
  using widget_fn = void* (*)(void*);
  using type_fn = unsigned long (*)();
  using is_a_fn = int (*)(void*, unsigned long);
  using text_fn = char* (*)(void*, int, int);
  using free_fn = void (*)(void*);
  auto get_accessible = (widget_fn)dlsym(RTLD_DEFAULT, "gtk_widget_get_accessible");
  auto bin_child = (widget_fn)dlsym(RTLD_DEFAULT, "gtk_bin_get_child");
  auto text_view_type = (type_fn)dlsym(RTLD_DEFAULT, "gtk_text_view_get_type");
  auto entry_type = (type_fn)dlsym(RTLD_DEFAULT, "gtk_entry_get_type");
  auto atk_text_type = (type_fn)dlsym(RTLD_DEFAULT, "atk_text_get_type");
  auto is_a = (is_a_fn)dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a");
  auto get_text = (text_fn)dlsym(RTLD_DEFAULT, "atk_text_get_text");
  auto release = (free_fn)dlsym(RTLD_DEFAULT, "g_free");
  if (!get_accessible || !bin_child || !text_view_type || !entry_type || !atk_text_type || !is_a ||
      !get_text || !release)
    return "<no accessibility functions>";
  void* widget = window->GetHandle();
  if (!is_a(widget, text_view_type()) && !is_a(widget, entry_type()))
    widget = bin_child(widget);     // the multi-line control scrolls its text view
  void* accessible = widget ? get_accessible(widget) : nullptr;
  if (!accessible || !is_a(accessible, atk_text_type()))
    return "<no accessible text>";
  char* text = get_text(accessible, 0, -1);
  std::string result = text ? text : "";
  release(text);
  return result;
}

std::string primary_selection()
{
  std::string text;
  wxTheClipboard->UsePrimarySelection(true);
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
      text = data.GetText().utf8_string();
    wxTheClipboard->Close();
  }
  wxTheClipboard->UsePrimarySelection(false);
  return text;
}

std::string clipboard_text()
{
  std::string text;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
      text = data.GetText().utf8_string();
    wxTheClipboard->Close();
  }
  return text;
}

TEST_F(RealKeys, HiddenInputCannotBeReadOutSelectedOrCopied)
{
  keys("visible");
  // The check below reads what a screen reader reads: it does see ordinary text.
  EXPECT_EQ("visible", accessible_text(field()));
  edit().clear();
  ASSERT_EQ(1, set_clipboard_data("before"));

  edit().disable_echo();
  ASSERT_TRUE(settle([&] { return wxWindow::FindFocus() == field(); }));
  keys("Secret1");
  EXPECT_EQ("Secret1", edit().text());           // the logic has it, to send
  EXPECT_EQ(std::string::npos, accessible_text(field()).find("Secret"));
  EXPECT_EQ(std::string::npos, accessible_text(input_->control().visible_control()).find("Secret"));

  // Selecting by keys and by the mouse, then every way of copying.
  EXPECT_FALSE(edit().has_selection());
  key('a', wxMOD_CONTROL);
  EXPECT_FALSE(edit().has_selection());
  key(WXK_LEFT, wxMOD_SHIFT);
  EXPECT_FALSE(edit().has_selection());
  key(WXK_HOME, wxMOD_SHIFT);
  EXPECT_FALSE(edit().has_selection());
  sim_.MouseMove(field()->ClientToScreen(wxPoint(2, 4)));
  settle_a_little();
  sim_.MouseDblClick();
  settle_a_little();
  EXPECT_FALSE(edit().has_selection());
  key('c', wxMOD_CONTROL);                         // no selection: clears and breaks
  EXPECT_EQ("break", host.calls);
  keys("Secret1");
  key('x', wxMOD_CONTROL);
  key(WXK_INSERT, wxMOD_CONTROL);
  field()->SetSelection(-1, -1);                   // even a selection made by the program
  field()->Copy();
  settle_a_little();
  EXPECT_EQ(std::string::npos, primary_selection().find("Secret"));
  EXPECT_EQ("before", clipboard_text());
  EXPECT_EQ("Secret1", edit().text());

  host.calls.clear();
  key(WXK_RETURN);
  EXPECT_EQ("send Secret1", host.calls);
  for (int slot = 0; slot < tesk_line_edit::history_slots; slot++) {
    const char* entry = edit().history_entry(0, slot);
    EXPECT_TRUE(!entry || std::string(entry).find("Secret") == std::string::npos) << slot;
  }
}

// The context menu GTK shows on a right click in a control, through the toolkit's
// own objects (looked up at run time, like accessible_text): each item's label with
// its mnemonic mark removed, " (off)" after one that cannot be used. Empty while no
// menu of the control is shown.
std::vector<std::string> shown_context_menu(wxWindow* window)
{
  struct list
  {
    void* data;
    list* next;
    list* prev;
  };
  using widget_fn = void* (*)(void*);
  using list_fn = list* (*)(void*);
  using type_fn = unsigned long (*)();
  using is_a_fn = int (*)(void*, unsigned long);
  using flag_fn = int (*)(void*);
  using label_fn = const char* (*)(void*);
  using free_fn = void (*)(list*);
  auto bin_child = (widget_fn)dlsym(RTLD_DEFAULT, "gtk_bin_get_child");
  auto menus_of = (list_fn)dlsym(RTLD_DEFAULT, "gtk_menu_get_for_attach_widget");
  auto children = (list_fn)dlsym(RTLD_DEFAULT, "gtk_container_get_children");
  auto text_view_type = (type_fn)dlsym(RTLD_DEFAULT, "gtk_text_view_get_type");
  auto entry_type = (type_fn)dlsym(RTLD_DEFAULT, "gtk_entry_get_type");
  auto item_type = (type_fn)dlsym(RTLD_DEFAULT, "gtk_menu_item_get_type");
  auto is_a = (is_a_fn)dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a");
  auto visible = (flag_fn)dlsym(RTLD_DEFAULT, "gtk_widget_get_visible");
  auto sensitive = (flag_fn)dlsym(RTLD_DEFAULT, "gtk_widget_is_sensitive");
  auto label = (label_fn)dlsym(RTLD_DEFAULT, "gtk_menu_item_get_label");
  auto free_list = (free_fn)dlsym(RTLD_DEFAULT, "g_list_free");
  std::vector<std::string> items;
  if (!bin_child || !menus_of || !children || !text_view_type || !entry_type || !item_type || !is_a ||
      !visible || !sensitive || !label || !free_list) {
    items.push_back("<no toolkit functions>");
    return items;
  }
  void* widget = window->GetHandle();
  if (!is_a(widget, text_view_type()) && !is_a(widget, entry_type()))
    widget = bin_child(widget);
  list* menus = widget ? menus_of(widget) : nullptr;
  for (list* m = menus; m; m = m->next) {
    if (!visible(m->data))
      continue;
    list* entries = children(m->data);
    for (list* e = entries; e; e = e->next) {
      const char* text = is_a(e->data, item_type()) ? label(e->data) : nullptr;
      if (!text || !*text || !visible(e->data))
        continue;
      std::string name;
      for (const char* c = text; *c; c++)
        if (*c != '_')
          name += *c;
      items.push_back(name + (sensitive(e->data) ? "" : " (off)"));
    }
    free_list(entries);
  }
  return items;                                  // the list of menus belongs to the toolkit
}

bool has_item(const std::vector<std::string>& items, const std::string& item)
{
  for (const std::string& i : items)
    if (i == item)
      return true;
  return false;
}

std::string listed(const std::vector<std::string>& items)
{
  std::string text;
  for (const std::string& i : items)
    text += "[" + i + "]";
  return text;
}

TEST_F(RealKeys, ContextMenuPastesAsAsciiAndOffersNoCopyOfHiddenInput)
{
  x_keyboard keyboard;
  ASSERT_TRUE(keyboard.ok()) << keyboard.error();
  host.system_clipboard = 1;
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("caf\xc3\xa9 cr\xc3\xa8me")));
  wxTheClipboard->Close();
  keys("say ");
  log_capture log(2);
  sim_.MouseMove(field()->ClientToScreen(wxPoint(40, 4)));
  settle_a_little();
  sim_.MouseClick(wxMOUSE_BTN_RIGHT);
  std::vector<std::string> items;
  ASSERT_TRUE(settle([&] { return has_item(items = shown_context_menu(field()), "Paste"); }))
      << listed(items);
  EXPECT_TRUE(has_item(items, "Copy (off)")) << "nothing is selected: " << listed(items);
  ASSERT_TRUE(keyboard.tap("p"));                // the Paste item's mnemonic
  EXPECT_TRUE(settle([&] { return edit().text() == "say cafe creme"; })) << edit().text();
  EXPECT_TRUE(log.contains("tesk_line_edit::pasteEvent()\n"));
  EXPECT_TRUE(settle([&] { return shown_context_menu(field()).empty(); }));

  edit().clear();
  ASSERT_EQ(1, set_clipboard_data("before"));
  edit().disable_echo();
  ASSERT_TRUE(settle([&] { return wxWindow::FindFocus() == field(); }));
  keys("Secret1");
  sim_.MouseMove(field()->ClientToScreen(wxPoint(20, 4)));
  settle_a_little();
  sim_.MouseClick(wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(settle([&] { return has_item(items = shown_context_menu(field()), "Paste"); }))
      << listed(items);
  EXPECT_FALSE(has_item(items, "Copy")) << listed(items);
  EXPECT_FALSE(has_item(items, "Cut")) << listed(items);
  ASSERT_TRUE(keyboard.tap("c"));                // Copy's mnemonic does nothing
  ASSERT_TRUE(keyboard.tap("t"));                // nor Cut's
  settle_a_little();
  ASSERT_TRUE(keyboard.tap("Escape"));
  EXPECT_TRUE(settle([&] { return shown_context_menu(field()).empty(); }));
  EXPECT_EQ("before", clipboard_text());
  EXPECT_EQ("Secret1", edit().text());
  // The clipboard and the primary selection own what was set last until cleared.
  for (bool primary : {false, true}) {
    wxTheClipboard->UsePrimarySelection(primary);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
  }
  wxTheClipboard->UsePrimarySelection(false);
}

// Input methods: GTK's own input method composes inside the field from the keys a
// keyboard sends (symbols it lacks are mapped to spare key codes for the test); the
// field shows the composed letter and the line is sent in its plain form.
struct composed_key
{
  const char* symbol;
  std::vector<const char*> held;
};

struct composing_case
{
  const char* name;
  std::vector<composed_key> keys;
  const char* shown;     // UTF-8
  const char* sent;
};

class RealKeysComposing : public RealKeys, public testing::WithParamInterface<composing_case>
{
};

TEST_P(RealKeysComposing, TheFieldShowsTheLetterAndThePlainFormIsSent)
{
  const composing_case& c = GetParam();
  x_keyboard keyboard;
  ASSERT_TRUE(keyboard.ok()) << keyboard.error();
  std::vector<const char*> symbols;
  for (const composed_key& k : c.keys) {
    symbols.push_back(k.symbol);
    symbols.insert(symbols.end(), k.held.begin(), k.held.end());
  }
  ASSERT_TRUE(keyboard.prepare(symbols));
  settle_a_little();                           // the toolkit reads the new keymap
  for (const char* letter : {"c", "a", "f"})
    ASSERT_TRUE(keyboard.tap(letter));
  for (const composed_key& k : c.keys)
    ASSERT_TRUE(keyboard.tap(k.symbol, k.held));
  EXPECT_TRUE(settle([&] { return edit().text() == c.shown; })) << edit().text();
  EXPECT_EQ(wxString::FromUTF8(c.shown), field()->GetValue());
  EXPECT_EQ("", host.calls);
  key(WXK_RETURN);
  EXPECT_EQ(std::string("send ") + c.sent, host.calls);
  EXPECT_EQ("", edit().text());
}

const composing_case composing_cases[] = {
  {"DeadAcuteThenE", {{"dead_acute", {}}, {"e", {}}}, "caf\xc3\xa9", "cafe"},
  {"DeadGraveThenShiftA", {{"dead_grave", {}}, {"a", {"Shift_L"}}}, "caf\xc3\x80", "cafA"},
  {"CtrlShiftUHexThenSpace",
   {{"u", {"Control_L", "Shift_L"}}, {"e", {}}, {"9", {}}, {"space", {}}},
   "caf\xc3\xa9",
   "cafe"},
  {"ComposeApostropheE", {{"Multi_key", {}}, {"apostrophe", {}}, {"e", {}}}, "caf\xc3\xa9", "cafe"},
};

INSTANTIATE_TEST_SUITE_P(Table, RealKeysComposing, testing::ValuesIn(composing_cases),
                         [](const testing::TestParamInfo<composing_case>& info) { return info.param.name; });
#endif

// Keys a character is typed with on some keyboard are left to the control.
struct typed_with_case
{
  const char* name;
  int code;
  int modifiers;
};

class TypedWithModifiers : public LineEdit, public testing::WithParamInterface<typed_with_case>
{
};

TEST_P(TypedWithModifiers, ReachTheControl)
{
  const typed_with_case& c = GetParam();
  EXPECT_TRUE(key_event(wxEVT_KEY_DOWN, c.code, c.modifiers));
  EXPECT_EQ("", host.calls);
}

const typed_with_case typed_with_cases[] = {
  {"OptionE", 'E', alt},                   // macOS: Option makes accented letters
  {"OptionShift2", '2', alt | shift},
  {"AltGrQAsCtrlAlt", 'Q', ctrl | alt},    // systems that report AltGr as Ctrl+Alt
  {"AltGrBracketAsCtrlAlt", '[', ctrl | alt},
  {"AltGrDigitAsCtrlAlt", '7', ctrl | alt},
  {"AltMetaE", 'E', alt | meta},           // GTK reports Meta with Alt
  {"DeadKeyWithoutCode", 0, 0},            // dead keys and input methods give no code
  {"ShiftLetter", 'A', shift},
  {"CtrlA", 'A', ctrl},                    // the control's own select all and cut
  {"CtrlX", 'X', ctrl},
  {"Left", WXK_LEFT, 0},
  {"Backspace", WXK_BACK, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, TypedWithModifiers, testing::ValuesIn(typed_with_cases),
                         [](const testing::TestParamInfo<typed_with_case>& info) { return info.param.name; });

TEST_F(LineEdit, KeyHookSeesKeysFirstAndMayConsumeThem)
{
  std::vector<int> seen;
  edit().set_key_hook([&](int code, int) {
    seen.push_back(code);
    return code == WXK_ESCAPE ? 1 : 0;
  });
  type("ab");
  host.view_actions.following = 0;
  press(WXK_ESCAPE);
  EXPECT_EQ("", host.calls);                // consumed: no progressive Escape
  press(WXK_RETURN);
  EXPECT_EQ("resume; send ab", host.calls);
  EXPECT_EQ((std::vector<int>{'A', 'B', WXK_ESCAPE, WXK_RETURN}), seen);
  edit().set_key_hook(nullptr);
  press(WXK_ESCAPE);
  EXPECT_EQ("resume; send ab; clear-output-selection; clear-channel-selection", host.calls);
}

}  // namespace
