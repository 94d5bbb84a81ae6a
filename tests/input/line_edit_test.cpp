#include "client/config/rconfig.h"
#include "client/input/line_edit.h"
#include "support/config_home.h"
#include "support/log_capture.h"
#include "support/recording_view.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <string>
#include <vector>

namespace {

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
  void set_clipboard_text(const char* text) override { clipboard = text; note("copy"); }
  int get_clipboard_text(std::string& text) override
  {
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
  }
  void TearDown() override { RConfig::forget_all(); }

  // A key press and release, with the character the keyboard makes when the
  // editor leaves the key to character input.
  void press(int code, int modifiers = 0, int character = 0)
  {
    if (!edit.key_down(code, modifiers) && character)
      edit.char_typed(character);
    edit.key_up();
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
  tesk_line_edit edit{host};
};

constexpr int ctrl = TESK_KEY_CONTROL;
constexpr int shift = TESK_KEY_SHIFT;
constexpr int alt = TESK_KEY_ALT;
constexpr int meta = TESK_KEY_META;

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
  edit.key_down(WXK_NUMPAD8, 0);
  edit.key_down(WXK_NUMPAD8, 0);   // automatic repeat: no release in between
  edit.key_down(WXK_NUMPAD8, 0);
  edit.key_up();
  edit.key_down(WXK_NUMPAD8, 0);
  EXPECT_EQ("send north; send north", host.calls);
}

TEST_F(LineEdit, HeldControlShortcutActsOnceButBackspaceRepeats)
{
  edit.key_down('Z', ctrl);
  edit.key_down('Z', ctrl);
  edit.key_up();
  EXPECT_EQ("freeze", host.calls);

  type("one two");
  edit.key_down(WXK_BACK, ctrl);
  edit.key_down(WXK_BACK, ctrl);
  EXPECT_EQ("one t", edit.text());
}

TEST_F(LineEdit, EditingKeysMoveSelectAndDelete)
{
  type("say hello");
  press(WXK_LEFT, ctrl);               // to the start of "hello"
  EXPECT_EQ(4, edit.cursor());
  press(WXK_RIGHT, shift);
  press(WXK_RIGHT, shift);
  EXPECT_EQ(4, edit.selection_start());
  EXPECT_EQ(6, edit.selection_end());
  type("J");
  EXPECT_EQ("say Jllo", edit.text());
  press(WXK_HOME);
  press(WXK_DELETE);
  EXPECT_EQ("ay Jllo", edit.text());
  press(WXK_END);
  press(WXK_BACK);
  EXPECT_EQ("ay Jll", edit.text());
  press('A', ctrl);
  press('X', ctrl);
  EXPECT_EQ("", edit.text());
  EXPECT_EQ("ay Jll", host.clipboard);
}

TEST_F(LineEdit, CtrlEnterInsertsALineBreakWithoutSending)
{
  type("a");
  press(WXK_RETURN, ctrl);
  type("b");
  press(WXK_NUMPAD_ENTER, ctrl);
  EXPECT_EQ("a\nb\n", edit.text());
  EXPECT_EQ("", host.calls);
}

TEST_F(LineEdit, CtrlCCopiesASelectionOrClearsAndBreaks)
{
  type("kill rat");
  press(WXK_LEFT, shift);
  press(WXK_LEFT, shift);
  press('C', ctrl);
  EXPECT_EQ("at", host.clipboard);
  EXPECT_FALSE(edit.has_selection());
  EXPECT_EQ(6, edit.cursor());
  EXPECT_EQ("kill rat", edit.text());

  host.calls.clear();
  press('C', ctrl);
  EXPECT_EQ("", edit.text());
  EXPECT_EQ("break", host.calls);

  host.view_actions.mouse_selection = 1;
  type("x");
  host.calls.clear();
  press('C', ctrl);
  EXPECT_EQ("", edit.text());
  EXPECT_EQ("clear-output-selection", host.calls);
}

TEST_F(LineEdit, CtrlKAndCtrlDClearTheLine)
{
  type("abc");
  press('K', ctrl);
  EXPECT_EQ("", edit.text());
  type("abc");
  press('D', ctrl);
  EXPECT_EQ("", edit.text());
  EXPECT_EQ("break", host.calls);
}

TEST_F(LineEdit, EscapeResumesOutputThenChannelThenClears)
{
  type("typed");
  host.view_actions.following = 0;
  host.view_actions.channel_following = 0;
  host.view_actions.mouse_selection = 1;
  press(WXK_ESCAPE);
  EXPECT_EQ("typed", edit.text());
  press(WXK_ESCAPE);
  EXPECT_EQ("typed", edit.text());
  press(WXK_ESCAPE);
  EXPECT_EQ("", edit.text());
  EXPECT_EQ("resume; channel-follow; clear-output-selection; clear-channel-selection", host.calls);
}

TEST_F(LineEdit, LockingScrollbackKeepsTheOutputFrozenWhileTyping)
{
  RConfig::SetLockingScrollback(1);
  host.view_actions.following = 0;
  type("abc");
  EXPECT_EQ("", host.calls);
  EXPECT_EQ("abc", edit.text());
}

TEST_F(LineEdit, EnterSendsTheLineEchoedAndClearsIt)
{
  enter("look");
  EXPECT_EQ("send look", host.calls);
  EXPECT_EQ("", edit.text());
  EXPECT_STREQ("look", edit.history_entry(0, 2));
}

TEST_F(LineEdit, EmptyLineIsSentButNotStored)
{
  press(WXK_RETURN);
  EXPECT_EQ("send ", host.calls);
  EXPECT_STREQ("connect", edit.history_entry(0, 2));
  EXPECT_EQ(nullptr, edit.history_entry(0, 3));
}

TEST_F(LineEdit, NonAsciiCharactersAreTransliteratedAsTyped)
{
  edit.char_typed(0x00E9);   // e with acute accent
  edit.char_typed(0x00FC);   // u with diaeresis
  edit.char_typed(7);        // control codes never enter the line
  std::string text = edit.text();
  ASSERT_FALSE(text.empty());
  for (char c : text)
    EXPECT_TRUE(c >= 32 && c < 127) << (int)(unsigned char)c;
  EXPECT_EQ('e', text[0]);
}

TEST_F(LineEdit, LongLinesAreBoundedAndSentCut)
{
  std::string many(tesk_line_edit::max_text_length + 100, 'x');
  for (char c : many)
    edit.char_typed(c);
  EXPECT_EQ((size_t)tesk_line_edit::max_text_length, edit.text().size());
  press(WXK_RETURN);
  EXPECT_EQ("send " + std::string(tesk_line_edit::max_sent_length, 'x'), host.calls);
}

// History ------------------------------------------------------------------------------

TEST_F(LineEdit, FirstUpWhileDisconnectedOffersConnect)
{
  press(WXK_UP);
  EXPECT_EQ("connect", edit.text());
  edit.swap_history(1);
  edit.clear();
  press(WXK_UP);
  EXPECT_EQ("", edit.text());
}

TEST_F(LineEdit, RepeatedCommandIsStoredOnceAndNewOnesPushOlderDown)
{
  enter("north");
  enter("north");
  enter("south");
  EXPECT_STREQ("south", edit.history_entry(0, 2));
  EXPECT_STREQ("north", edit.history_entry(0, 3));
  EXPECT_STREQ("connect", edit.history_entry(0, 4));
  EXPECT_EQ(nullptr, edit.history_entry(0, 5));
  press(WXK_UP);
  EXPECT_EQ("south", edit.text());
  press(WXK_UP);
  EXPECT_EQ("north", edit.text());
  press(WXK_UP);
  EXPECT_EQ("connect", edit.text());
  press(WXK_UP);                       // the oldest: stays
  EXPECT_EQ("connect", edit.text());
  press(WXK_DOWN);
  EXPECT_EQ("north", edit.text());
}

TEST_F(LineEdit, NinetyEightCommandsAreKeptAndTheOldestFallsOut)
{
  edit.swap_history(2);
  for (int i = 1; i <= 99; i++)
    enter("cmd" + std::to_string(i));
  EXPECT_STREQ("cmd99", edit.history_entry(2, 2));
  EXPECT_STREQ("cmd2", edit.history_entry(2, 99));
  for (int i = 0; i < 150; i++)
    press(WXK_UP);
  EXPECT_EQ("cmd2", edit.text());
  EXPECT_EQ(99, edit.position());
}

TEST_F(LineEdit, DownFromAFreshLineClearsItAndUpBringsItBack)
{
  enter("first");
  type("half typed");
  press(WXK_DOWN);
  EXPECT_EQ("", edit.text());
  press(WXK_UP);
  EXPECT_EQ("half typed", edit.text());
  press(WXK_UP);
  EXPECT_EQ("first", edit.text());
  press(WXK_DOWN);
  EXPECT_EQ("half typed", edit.text());
}

TEST_F(LineEdit, UpAndDownInsideAMultiLineTextMoveTheCursor)
{
  enter("stored");
  type("one");
  press(WXK_RETURN, ctrl);
  type("two");
  press(WXK_RETURN, ctrl);
  type("three");
  press(WXK_LEFT);                     // off the end: arrows move within the text
  press(WXK_UP);
  EXPECT_EQ(7, edit.cursor());         // the line break before "three"
  press(WXK_UP);
  EXPECT_EQ(3, edit.cursor());
  press(WXK_UP);
  EXPECT_EQ(0, edit.cursor());
  EXPECT_EQ("one\ntwo\nthree", edit.text());
  press(WXK_DOWN);
  EXPECT_EQ(3, edit.cursor());
  press(WXK_DOWN);
  EXPECT_EQ(7, edit.cursor());
  press(WXK_DOWN);
  EXPECT_EQ(13, edit.cursor());
  press(WXK_UP);                       // at the end: history
  EXPECT_EQ("stored", edit.text());
}

TEST_F(LineEdit, EachSetKeepsItsCommandsAndBrowsingPosition)
{
  enter("offline");
  edit.swap_history(1);
  enter("name");
  edit.swap_history(2);
  enter("look");
  enter("north");
  press(WXK_UP);
  press(WXK_UP);
  EXPECT_EQ("look", edit.text());
  edit.swap_history(0);
  edit.clear();
  press(WXK_UP);
  EXPECT_EQ("offline", edit.text());
  edit.swap_history(2);
  EXPECT_EQ(3, edit.position());
  edit.swap_history(2);                // the active set: nothing changes
  EXPECT_EQ(3, edit.position());
  EXPECT_STREQ("name", edit.history_entry(1, 2));
  EXPECT_EQ(nullptr, edit.history_entry(1, 3));
}

TEST_F(LineEdit, HistoryListingShowsNewestLastNumberedFromOne)
{
  enter("look");
  enter("north");
  edit.history_display();
  EXPECT_EQ("[default]\nRecent Command History:\n 3 - connect\n 2 - look\n 1 - north\n", host.output);
}

TEST_F(LineEdit, PushThroughLeavesTheSentCommandSelected)
{
  RConfig::SetCommandPushthrough(1);
  host.login = 2;
  edit.swap_history(2);
  enter("look");
  enter("kill rat");
  EXPECT_EQ("kill rat", edit.text());
  EXPECT_EQ(0, edit.selection_start());
  EXPECT_EQ(8, edit.selection_end());

  press(WXK_RETURN);                   // again
  EXPECT_EQ("send look; send kill rat; send kill rat", host.calls);

  press(WXK_UP);                       // the command before it
  EXPECT_EQ("look", edit.text());

  edit.clear();
  enter("say hi");
  press(WXK_HOME);
  EXPECT_FALSE(edit.has_selection());
  EXPECT_EQ(0, edit.cursor());

  edit.clear();
  enter("bow");
  type("w");                           // typing replaces the selection
  EXPECT_EQ("w", edit.text());
}

// Hidden input ----------------------------------------------------------------------

TEST_F(LineEdit, HiddenPasswordIsNeitherStoredNorSelectableAndShowsAgainAfterEnter)
{
  edit.swap_history(1);
  edit.disable_echo();
  type("Secret1");
  EXPECT_TRUE(edit.text_hidden());
  EXPECT_EQ(0, edit.local_echo_enabled());

  press(WXK_LEFT, shift);
  press('A', ctrl);
  edit.set_selection(0, 3);
  EXPECT_FALSE(edit.has_selection());
  press('X', ctrl);
  press(WXK_INSERT, ctrl);
  EXPECT_EQ("", host.clipboard);
  EXPECT_EQ("Secret1", edit.text());

  press(WXK_RETURN);
  EXPECT_EQ("send Secret1", host.calls);
  EXPECT_EQ(nullptr, edit.history_entry(1, 2));
  EXPECT_FALSE(edit.text_hidden());
  EXPECT_EQ(0, edit.local_echo_enabled());   // until the server turns echo back on

  edit.enable_echo();
  enter("look");
  EXPECT_STREQ("look", edit.history_entry(1, 2));
  EXPECT_EQ(nullptr, edit.history_entry(1, 3));
}

TEST_F(LineEdit, HiddenPasswordNeverStaysSelectedForPushThrough)
{
  RConfig::SetCommandPushthrough(1);
  host.login = 2;
  edit.disable_echo();
  enter("Secret1");
  EXPECT_EQ("", edit.text());
  EXPECT_FALSE(edit.has_selection());
}

TEST_F(LineEdit, HistoryIsStillBrowsableWhileEchoIsOff)
{
  enter("look");
  edit.disable_echo();
  press(WXK_UP);
  EXPECT_EQ("look", edit.text());
}

// Paste and wheel -----------------------------------------------------------------------

TEST_F(LineEdit, PasteReplacesTheSelectionAndKeepsLineBreaks)
{
  log_capture log(2);
  type("say XX now");
  edit.set_selection(4, 6);
  host.clipboard = "one\r\ntwo\rthree\x1b[31m";
  press('V', ctrl);
  EXPECT_EQ("say one\ntwo\nthree[31m now", edit.text());
  EXPECT_TRUE(log.contains("tesk_line_edit::manual_clipboard_paste()\n"));

  host.calls.clear();
  press(WXK_RETURN);
  EXPECT_EQ("send say one\ntwo\nthree[31m now", host.calls);
}

TEST_F(LineEdit, ShiftInsertPastesAtTheCursor)
{
  type("ab");
  press(WXK_LEFT);
  host.clipboard = "X";
  press(WXK_INSERT, shift);
  EXPECT_EQ("aXb", edit.text());
}

TEST_F(LineEdit, PasteWithoutClipboardTextOnlyDropsTheSelection)
{
  type("abcd");
  edit.set_selection(1, 3);
  host.clipboard_has_text = 0;
  edit.manual_clipboard_paste();
  EXPECT_EQ("ad", edit.text());
}

TEST_F(LineEdit, WheelScrollsThreeLinesPerNotchAndCountsPartialNotches)
{
  edit.mouse_wheel(0, 120);
  EXPECT_EQ("", host.calls);
  edit.mouse_wheel(120, 120);
  edit.mouse_wheel(-120, 120);
  edit.mouse_wheel(-60, 120);          // half a notch: summed, no scroll yet
  edit.mouse_wheel(-60, 120);
  EXPECT_EQ("freeze; up 3; freeze; down 3; freeze; freeze; down 3", host.calls);
}

}  // namespace
