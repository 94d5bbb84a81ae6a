#include "client/config/rconfig.h"
#include "client/input/client_commands.h"
#include "support/config_home.h"
#include "support/log_capture.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"
#include "tesk_client_core/debug_log.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>

namespace {

// Stands where the main frame stands: the connection state the commands read and
// one log of everything they ask for, in order. Output text is kept apart.
class recording_host : public tesk_command_host
{
public:
  int connection_is_up() override { return connected; }
  int login_state() override { return login; }
  void socket_send_command(const char* line) override { sent += std::string(line) + "\n"; }
  void socket_connect(int port) override { note("connect " + std::to_string(port)); }
  void socket_disconnect(const char* message) override { note(std::string("disconnect ") + message); }
  void send_ping() override { note("ping"); }
  void system_shutdown_handler() override { note("shutdown"); }
  int local_echo_enabled() override { return echo_on; }
  void history_display() override { note("history"); }
  void display_set_default_colors() override { output += "[default]"; }
  void display_reset_colors() override { output += "[reset]"; }
  void set_color(int a, int b) override { output += "[" + std::to_string(a) + "," + std::to_string(b) + "]"; }
  void display_write(const char* text) override { output += text; }
  void display_refresh() override { note("refresh"); }
  void display_clear_scrollback() override { note("clear"); }
  void generate_debug_fill_data() override { note("fill"); }
  tesk_view_actions& view() override { return view_actions; }
  void clear_channel_windows() override { note("channel-clear"); }
  void process_tagged_data(const char* name, const char* data, int length) override
  {
    note(std::string("tag ") + name + " '" + data + "' " + std::to_string(length));
  }
  const char* launcher_version() override { return launcher.c_str(); }
  const char* config_directory() override { return "/home/p/.config/Gloamreach"; }

  void note(const std::string& what)
  {
    if (!calls.empty())
      calls += "; ";
    calls += what;
  }

  int connected = 0;
  int login = 0;
  int echo_on = 1;
  std::string launcher;
  std::string calls;
  std::string sent;
  std::string output;
  recording_view view_actions{[this](const std::string& what) { note(what); }};
};

class ClientCommands : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(home_.config_dir().empty());
    RConfig::forget_all();
    RConfig::Instance()->setup_default_config("");
    ASSERT_NE(nullptr, RConfig::Instance()->current());
    RConfig::SetLocalEcho(0);
    RConfig::SetCommandSeparator(0);
  }
  void TearDown() override { RConfig::forget_all(); }

  void run(const char* line, int source = TESK_COMMAND_FROM_PLAYER)
  {
    commands.handle_async_control_command(line, 1, source);
  }

  config_home home_;
  recording_host host;
  tesk_client_commands commands{host};
};

// A line in a connection state, and what became of it.
struct line_case
{
  const char* name;
  const char* line;
  int connected;
  int login;
  const char* expected_calls;
  const char* expected_sent;
};

class CommandMatching : public ClientCommands, public testing::WithParamInterface<line_case>
{
};

TEST_P(CommandMatching, RunsTheFirstMatchOrSendsOrIgnores)
{
  const line_case& c = GetParam();
  host.connected = c.connected;
  host.login = c.login;
  run(c.line);
  EXPECT_EQ(c.expected_calls, host.calls);
  EXPECT_EQ(c.expected_sent, host.sent);
}

const line_case line_cases[] = {
  // Client commands, online and offline alike.
  {"SlashC", "//c", 1, 2, "refresh", ""},
  {"SlashCommandsUpperCase", "//COMMANDS", 0, 0, "refresh", ""},
  {"SlashCl", "//cl", 1, 2, "clear; refresh", ""},
  {"SlashClear", "//clear", 0, 0, "clear; refresh", ""},
  {"SlashCc", "//cc", 1, 2, "channel-clear; refresh", ""},
  {"SlashCh", "//ch", 1, 2, "channel-clear; refresh", ""},
  {"SlashChanclear", "//chanclear", 0, 0, "channel-clear; refresh", ""},
  {"SlashH", "//h", 1, 2, "refresh", ""},
  {"SlashHi", "//hi", 1, 2, "history", ""},
  {"SlashB", "//b", 1, 2, "follow", "\x03\n"},
  {"SlashQuit", "//quit", 1, 2, "shutdown", ""},
  {"SlashExit", "//EXIT now", 0, 0, "shutdown", ""},
  {"SlashQuiConnected", "//qui", 1, 2, "", "//qui\n"},
  {"SlashQuiOffline", "//qui", 0, 0, "", ""},
  {"SlashDisc", "//disc", 1, 2, "disconnect Disconnecting.", ""},
  {"SlashDisTooShort", "//dis", 1, 2, "", "//dis\n"},
  {"SlashEchoText", "//echo  hi  there", 0, 0, "refresh", ""},
  {"SlashDebugfill", "//debugfill", 1, 2, "fill; refresh", ""},
  {"SlashDebugfillWithSuffix", "//debugfills", 1, 2, "", "//debugfills\n"},
  {"SlashIcons", "//icons 3 4", 1, 2, "tag icons '3 4' 1; refresh", ""},
  {"SlashIconsAlone", "//icons", 1, 2, "tag icons '' 1; refresh", ""},
  {"SlashSoundtest", "//soundtest bell", 1, 2, "tag sound 'bell' 1; refresh", ""},
  {"UnknownSlashConnected", "//nosuch", 1, 2, "", "//nosuch\n"},
  {"UnknownSlashOffline", "//nosuch", 0, 0, "", ""},
  // Ping only while playing; otherwise an ordinary line.
  {"RvpingPlaying", "rvping", 1, 2, "ping", ""},
  {"SlashPingPlaying", "//pi", 1, 2, "ping", ""},
  {"RvpingNotPlaying", "rvping", 1, 1, "", "rvping\n"},
  {"SlashPingNotPlaying", "//ping", 1, 0, "", "//ping\n"},
  {"RvpingAbbreviatedPlaying", "rvpin", 1, 2, "", "rvpin\n"},
  // Plain lines while connected go out unchanged, empty and multi-line ones too.
  {"EmptyLineConnected", "", 1, 2, "", "\n"},
  {"ConnectWhileConnected", "connect 4000", 1, 0, "", "connect 4000\n"},
  {"MultiLineSentWhole", "say hi\nsmile", 1, 2, "", "say hi\nsmile\n"},
  {"MultiLineFirstWordOnly", "//cl\nsay hi", 1, 2, "clear; refresh", ""},
  // The words understood while disconnected.
  {"CWithPort", "c 4000", 0, 0, "connect 4000", ""},
  {"ConnectAlone", "connect", 0, 0, "connect 0", ""},
  {"ConnectNotANumber", "connect abc", 0, 0, "connect 0", ""},
  {"St", "st", 0, 0, "connect 0", ""},
  {"S", "s", 0, 0, "", ""},
  {"Re", "re 5000", 0, 0, "connect 5000", ""},
  {"Login", "LOGIN", 0, 0, "connect 0", ""},
  {"Log", "log", 0, 0, "", ""},
  {"Q", "q", 0, 0, "", ""},
  {"Qui", "qui", 0, 0, "shutdown", ""},
  {"Ex", "ex", 0, 0, "shutdown", ""},
  {"OtherWordOffline", "look", 0, 0, "", ""},
  {"EmptyLineOffline", "", 0, 0, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandMatching, testing::ValuesIn(line_cases),
                         [](const testing::TestParamInfo<line_case>& info) { return info.param.name; });

struct echo_case
{
  const char* name;
  const char* text;
  int find_echo;
};

const echo_case echo_cases[] = {
  {"Find", ">//find dragon<", 1},
  {"ShortestAbbreviation", ">//fi dragon<", 1},
  {"ChannelFind", ">//cfind dragon<", 1},
  {"CapitalLetters", ">//FIND dragon<", 1},
  {"FindWithoutText", ">//find<", 1},
  {"TooShortToBeFind", ">//f dragon<", 0},
  {"LongerWord", ">//findx dragon<", 0},
  {"OtherCommand", ">//speech on<", 0},
  {"GameCommandNamingFind", ">say //find dragon<", 0},
  {"NotAnEcho", "//find dragon", 0},
  {"ServerText", "The dragon sleeps.", 0},
  {"Empty", "", 0},
};

TEST(FindCommandEcho, IsRecognisedByItsMarkAndCommandWord)
{
  for (const echo_case& c : echo_cases)
    EXPECT_EQ(c.find_echo, tesk_find_command_echo(c.text, (int)strlen(c.text))) << c.name;
  const char cut[] = ">//find dragon<";
  EXPECT_EQ(0, tesk_find_command_echo(cut, 4)) << "only length bytes are read";
}

TEST_F(ClientCommands, EchoMarksTheLineWhenLocalEchoIsOn)
{
  RConfig::SetLocalEcho(1);
  run("look");
  EXPECT_EQ("[reset]\n[1,51]>[reset]look[1,51]<[reset]", host.output);
}

TEST_F(ClientCommands, EchoWithTheSeparatorAddsABlankLineAndARule)
{
  RConfig::SetLocalEcho(1);
  RConfig::SetCommandSeparator(1);
  run("look");
  EXPECT_EQ("[reset]\n\n[1,51]>[reset]look[1,51]<[1,55]\n"
            "-------------------------------------------------------------------------[reset]",
            host.output);
}

TEST_F(ClientCommands, EmptyLineEchoesOnlyTheMarkersEvenWithTheSeparator)
{
  RConfig::SetLocalEcho(1);
  RConfig::SetCommandSeparator(1);
  run("");
  EXPECT_EQ("[reset]\n[1,51]>[reset][1,51]<[reset]", host.output);
}

TEST_F(ClientCommands, NoEchoForGeneratedLinesOrWithEchoSwitchedOff)
{
  RConfig::SetLocalEcho(1);
  commands.handle_async_control_command("f01", 0, TESK_COMMAND_FROM_PLAYER);
  EXPECT_EQ("", host.output);
  RConfig::SetLocalEcho(0);
  run("look");
  EXPECT_EQ("", host.output);
}

TEST_F(ClientCommands, HiddenLineIsNeitherEchoedNorTakenForACommand)
{
  RConfig::SetLocalEcho(1);
  host.echo_on = 0;
  host.connected = 1;
  run("//echo Secret1");
  EXPECT_EQ("", host.output);
  EXPECT_EQ("//echo Secret1\n", host.sent);

  host.connected = 0;
  host.sent.clear();
  run("connect");
  EXPECT_EQ("", host.calls);
  EXPECT_EQ("", host.sent);
}

TEST_F(ClientCommands, EchoCommandWritesTheRestOfTheLine)
{
  run("//echo  hi  there");
  EXPECT_EQ("\nhi  there", host.output);
  host.output.clear();
  run("//echo");
  EXPECT_EQ("\n", host.output);
}

TEST_F(ClientCommands, BreakAndAbortSendTheirControlByteAndFollowAgain)
{
  commands.handle_async_control_break();
  commands.handle_async_control_abort();
  EXPECT_EQ(std::string("\x03\n\x1a\n"), host.sent);
  EXPECT_EQ("follow; follow", host.calls);
}

TEST_F(ClientCommands, CommandListNamesEveryListedCommand)
{
  run("//commands");
  EXPECT_EQ(0u, host.output.find("[reset]\n\nRuvane Control Commands ---"));
  for (const char* word : {"//commands ", "//help ", "//version ", "//break ", "//history ", "//ping ",
                           "//debug ", "//debugfile ", "//cclear ", "//clear ", "//quit ", "//disconnect ",
                           "\nconnect <port>           - connect on a specified port",
                           "\nquit                     - quick program exit"})
    EXPECT_NE(std::string::npos, host.output.find(word)) << word;
  EXPECT_EQ(std::string::npos, host.output.find("//echo"));
  EXPECT_EQ(std::string::npos, host.output.find("//soundtest"));
}

TEST_F(ClientCommands, KeyboardHelpMentionsFunctionKeysOnlyWhilePlaying)
{
  run("//help");
  EXPECT_EQ(0u, host.output.find("[default]\n[1,51]\n=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=[0,55]"
                                 "\nKeyboard controls you can use with this client:"));
  EXPECT_EQ(std::string::npos, host.output.find("F1-F12"));
  host.output.clear();
  host.login = 2;
  run("//help");
  EXPECT_NE(std::string::npos, host.output.find("\nF1-F12            - trigger aliases 'f01' through 'f12'"
                                                "\nUp/Down           - look through previous commands"));
}

TEST_F(ClientCommands, VersionAsksTheServerOnlyWhilePlaying)
{
  host.launcher = "2.5";
  run("//version");
  EXPECT_NE(std::string::npos, host.output.find("\nGloamreach Client Version: 1.096.03-mac-rc6"
                                                "\nLauncher Version:          2.5"
                                                "\nClient config directory:   /home/p/.config/Gloamreach\n"));
  EXPECT_NE(std::string::npos, host.output.find("\nUnable to retrieve server version."));
  EXPECT_EQ("", host.sent);

  host.output.clear();
  host.launcher.clear();
  host.connected = 1;
  host.login = 2;
  run("//ver");
  EXPECT_EQ(std::string::npos, host.output.find("Launcher Version"));
  EXPECT_EQ(std::string::npos, host.output.find("Unable to retrieve"));
  EXPECT_EQ("version\n", host.sent);
}

// The debug log commands ----------------------------------------------------------------

TEST_F(ClientCommands, DebugLevelTakesAnyNumberAndReportsTheChange)
{
  log_capture log(3);
  run("//debug 7");
  EXPECT_EQ(7, tesk_client_debug_log_level);
  EXPECT_EQ("\nDebug level changed from 3 to 7.\n\n", host.output);
}

TEST_F(ClientCommands, DebugLevelAloneShowsTheStatusAndTheHint)
{
  log_capture log(2);
  run("//debuglevel");
  std::string name = tesk_client_get_debug_logfile_name();
  EXPECT_EQ("\nThe current debug level is:     2\nThe current debug filename is:  " + name +
                "\n\nTo change the debug level, you must give a number between 0 and 3.\n\n",
            host.output);
  EXPECT_EQ(2, tesk_client_debug_log_level);
}

TEST_F(ClientCommands, DebugFilenameMovesTheLogToTheNewFile)
{
  log_capture log(3);
  temp_dir dir;
  std::string target = dir.path() + "/other log.txt";
  run(("//debugfile " + target).c_str());
  EXPECT_EQ("\nDebug logfile changed.\n\n", host.output);
  EXPECT_STREQ(target.c_str(), tesk_client_get_debug_logfile_name());
  tesk_client_debug_log_function("after the move\n");
  EXPECT_NE(std::string::npos, dir.read_file("other log.txt").find("after the move\n"));
  EXPECT_FALSE(log.contains("after the move"));
}

TEST_F(ClientCommands, UnusableDebugFilenameKeepsTheOldLog)
{
  log_capture log(3);
  std::string old_name = tesk_client_get_debug_logfile_name();
  run("//debugfilename /nonexistent-dir/x/log.txt");
  EXPECT_EQ("\nUnable to open new logfile, old logfile not changed.\n\n", host.output);
  EXPECT_STREQ(old_name.c_str(), tesk_client_get_debug_logfile_name());
  tesk_client_debug_log_function("still here\n");
  EXPECT_TRUE(log.contains("still here\n"));
}

TEST_F(ClientCommands, DebugFilenameAloneAsksForAName)
{
  log_capture log(3);
  run("//debugfilename");
  EXPECT_NE(std::string::npos, host.output.find("\n\nYou must give a filename to change the debug file.\n\n"));
  EXPECT_EQ(0u, host.output.find("\nThe current debug level is:     3\n"));
}

TEST_F(ClientCommands, ServerSetLinesCannotChangeTheDebugLevelOrLogFile)
{
  log_capture log(3);
  std::string old_name = tesk_client_get_debug_logfile_name();
  host.connected = 1;
  host.login = 2;
  run("//debuglevel 0", TESK_COMMAND_FROM_SERVER);
  run("//debugfilename /tmp/elsewhere.txt", TESK_COMMAND_FROM_SERVER);
  EXPECT_EQ(3, tesk_client_debug_log_level);
  EXPECT_STREQ(old_name.c_str(), tesk_client_get_debug_logfile_name());
  EXPECT_EQ("", host.output);
  EXPECT_EQ("", host.sent);
  EXPECT_EQ(2, log.count("refused server-set command"));

  // Other client commands and plain lines from the server still work.
  run("//clear", TESK_COMMAND_FROM_SERVER);
  run("look", TESK_COMMAND_FROM_SERVER);
  EXPECT_EQ("clear; refresh", host.calls);
  EXPECT_EQ("look\n", host.sent);
}

}  // namespace
