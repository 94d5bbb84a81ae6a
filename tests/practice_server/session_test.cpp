#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

#include "practice_server/session_talk.h"

#include <gtest/gtest.h>

#include <string>

static const std::string echo_off = "\xff\xfe\x01";
static const std::string echo_on = "\xff\xfd\x01";
static const std::string prompt = "\x1b[32m> \x1b[0m";
static const std::string rvpong = ";sevent;rvpong;eevent;";
static const char* rejection = "it talks only to the Ruvane client";

// wire without the tags the server adds to some replies: the sound, and the room's
// map, area and exits sent again with a look.
static std::string without_added_tags(std::string wire)
{
  for (const std::string name : {"sound", "map", "areaname", "dirs"}) {
    size_t start;
    while ((start = wire.find(";s" + name + ";")) != std::string::npos) {
      size_t end = wire.find(";e" + name + ";", start);
      if (end == std::string::npos)
        break;
      wire.erase(start, end + name.size() + 3 - start);
    }
  }
  return wire;
}

// True when the client's decoder would read text only: every ";" is doubled.
static bool only_text(const std::string& wire)
{
  for (size_t i = 0; i < wire.size(); i++) {
    if (wire[i] != ';')
      continue;
    if (i + 1 >= wire.size() || wire[i + 1] != ';')
      return false;
    i++;
  }
  return wire.find('\xff') == std::string::npos;
}

TEST(SessionHandshake, GoodLineGetsTheBannerAndTheNameQuestion)
{
  practice_world world;
  practice_session session(world, 1);
  std::string out = talk(session, practice_handshake);
  EXPECT_EQ(practice_awaiting_name, session.state());
  EXPECT_NE(std::string::npos, out.find("\x1b[33m")) << "the banner is coloured";
  EXPECT_NE(std::string::npos, out.find("By what name are you known? "));
  EXPECT_TRUE(only_text(out));
}

TEST(SessionHandshake, SplitOverChunksAndEndedByCarriageReturn)
{
  practice_world world;
  practice_session session(world, 1);
  EXPECT_EQ("", talk(session, "_Ruvane 01234"));
  EXPECT_EQ("", talk(session, "56789abcdef 1.0"));
  std::string out = talk(session, "96.03\r\n");
  EXPECT_EQ(practice_awaiting_name, session.state());
  EXPECT_NE(std::string::npos, out.find("By what name are you known? "));
}

TEST(SessionHandshake, AnythingElseIsTurnedAwayPolitely)
{
  const std::string cases[] = {
      "\n",
      "hello\n",
      "GET / HTTP/1.1\r\n",
      "_Ruvane 0123 \n",
      "quit\n",
      std::string("_Ruvane ab\0cd 1.0\n", 18),
      std::string(7000, 'x') + "\n",
  };
  for (const std::string& line : cases) {
    SCOPED_TRACE(line.substr(0, 40));
    practice_world world;
    practice_session session(world, 1);
    std::string out = talk(session, line);
    EXPECT_EQ(practice_finished, session.state());
    EXPECT_NE(std::string::npos, out.find(rejection));
    EXPECT_EQ(std::string::npos, out.find("By what name"));
    EXPECT_EQ("", talk(session, practice_handshake)) << "nothing is answered after the farewell";
  }
}

TEST(SessionHandshake, AnEndlessFirstLineIsRefusedWithoutWaitingForItsEnd)
{
  practice_world world;
  practice_session session(world, 1);
  std::string out = talk(session, std::string(practice_session::max_line_length + 1, 'x'));
  EXPECT_EQ(practice_finished, session.state());
  EXPECT_NE(std::string::npos, out.find(rejection));
}

TEST(SessionName, BadNamesAreAskedAgain)
{
  const std::string cases[] = {"", "a", "Bob1", "Bob Smith", "B;b", std::string(21, 'z'),
                               "\x1b[31mBob"};
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    practice_world world;
    practice_session session(world, 1);
    talk(session, practice_handshake);
    std::string out = talk(session, name + "\n");
    EXPECT_EQ(practice_awaiting_name, session.state());
    EXPECT_NE(std::string::npos, out.find("A name is 2 to 20 letters"));
    EXPECT_NE(std::string::npos, out.find("By what name are you known? "));
    EXPECT_EQ(0, session.echo_hidden());
    EXPECT_TRUE(only_text(out));
  }
}

TEST(SessionName, GoodNameHidesTheEchoThenAsksForThePassword)
{
  struct name_case
  {
    std::string typed;
    const char* kept;
  } cases[] = {{"bob", "Bob"}, {"bOB", "Bob"}, {"  alice \r", "Alice"},
               {std::string(20, 'z'), "Zzzzzzzzzzzzzzzzzzzz"}};
  for (const name_case& row : cases) {
    SCOPED_TRACE(row.typed);
    practice_world world;
    practice_session session(world, 1);
    talk(session, practice_handshake);
    EXPECT_EQ(echo_off + "Password: ", talk(session, row.typed + "\n"));
    EXPECT_EQ(practice_awaiting_password, session.state());
    EXPECT_EQ(1, session.echo_hidden());
    EXPECT_STREQ(row.kept, session.name());
  }
}

TEST(SessionPassword, EchoComesBackAndTheLoginTagFollows)
{
  practice_world world;
  practice_session session(world, 1);
  talk(session, practice_handshake);
  talk(session, "bob\n");

  std::string out = talk(session, "\n");
  EXPECT_EQ(practice_awaiting_password, session.state()) << "an empty password is asked again";
  EXPECT_EQ(std::string::npos, out.find(echo_on));
  EXPECT_EQ(1, session.echo_hidden());

  out = talk(session, "s3cret;word\n");
  EXPECT_EQ(practice_playing, session.state());
  EXPECT_EQ(0, session.echo_hidden());
  EXPECT_EQ(0u, out.find(echo_on)) << "echo is switched on before anything else";
  EXPECT_NE(std::string::npos, out.find(";slogin;Bob;elogin;"));
  EXPECT_NE(std::string::npos, out.find("Welcome to Gloamreach, Bob!"));
  EXPECT_EQ(std::string::npos, out.find("s3cret")) << "the password is never sent back";
  EXPECT_EQ(out.size() - prompt.size(), out.rfind(prompt));
}

TEST(SessionPing, AnsweredWithTheTagAloneHoweverItArrives)
{
  struct ping_case
  {
    const char* name;
    std::string first;
    std::string second;
  } cases[] = {
      {"whole", "rvping\n", ""},
      {"carriage_return", "rvping\r\n", ""},
      {"split", "rv", "ping\n"},
  };
  for (const ping_case& row : cases) {
    SCOPED_TRACE(row.name);
    practice_world world;
    practice_session session(world, 1);
    log_in(session, "bob");
    std::string out = talk(session, row.first);
    out += talk(session, row.second);
    EXPECT_EQ(rvpong, out);
  }
}

TEST(SessionPing, AnsweredAtTheNamePromptWithoutMovingOn)
{
  practice_world world;
  practice_session session(world, 1);
  talk(session, practice_handshake);
  EXPECT_EQ(rvpong, talk(session, "rvping\n"));
  EXPECT_EQ(practice_awaiting_name, session.state());
}

TEST(SessionCommands, EachLineGetsItsAnswerAndAPrompt)
{
  struct command_case
  {
    std::string line;
    const char* answer;
    const char* channel = nullptr;   // the chat diversion around the answer; none: plain text
  } cases[] = {
      {"look", "The Practice Yard"},
      {"l", "The Practice Yard"},
      {"LOOK", "The Practice Yard"},
      {"help", "Commands of the practice grounds"},
      {"who", "  Bob\n1 player."},
      {"score", "Score for Bob"},
      {"inventory", "a padded jerkin"},
      {"say hello there", "You say 'hello there'", ";schdiv;say;echdiv;"},
      {"'hello", "You say 'hello'", ";schdiv;say;echdiv;"},
      {"say", "Say what?"},
      {"say a;b", "You say 'a;;b'", ";schdiv;say;echdiv;"},
      {"say \x1b[31mred\xff", "You say '[31mred'", ";schdiv;say;echdiv;"},
      {"say ;sevent;rvpong;eevent;", "You say ';;sevent;;rvpong;;eevent;;'", ";schdiv;say;echdiv;"},
      {"tell bob note to self", "You tell Bob 'note to self'", ";schdiv;tell;echdiv;"},
      {"tell nobody hi", "No one by that name is here."},
      {"tell", "Tell whom what?"},
      {"gtell ready", "[group] Bob: ready", ";schdiv;group;echdiv;"},
      {"gtell", "Tell the group what?"},
      {"recall", "pray"},
      {"xyzzy", "Huh?"},
      {"lookout", "Huh?"},
      {std::string(practice_session::max_line_length, 'x'), "Huh?"},
      {std::string(practice_session::max_line_length, 'x') + "\r", "Huh?"},
      {std::string(practice_session::max_line_length + 1, 'x'), "too long and has been ignored"},
  };
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "bob");
  for (const command_case& row : cases) {
    SCOPED_TRACE(row.line.substr(0, 40));
    std::string out = talk(session, row.line + "\n");
    EXPECT_NE(std::string::npos, out.find(row.answer));
    EXPECT_EQ(out.size() - prompt.size(), out.rfind(prompt));
    if (row.channel) {
      EXPECT_LT(out.find(row.channel), out.find(row.answer));
      EXPECT_LT(out.find(row.answer), out.find(";tchudiv;"));
    } else {
      EXPECT_TRUE(only_text(without_added_tags(out)));
    }
    EXPECT_EQ(practice_playing, session.state());
  }
  EXPECT_EQ(prompt, talk(session, "\n"));
}

TEST(SessionCommands, ReplyStartsOnALineOfItsOwn)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "bob");
  EXPECT_EQ('\n', talk(session, "look\n").at(0));
  EXPECT_EQ('\n', talk(session, "xyzzy\n").at(0));
}

TEST(SessionCommands, StatusReportIsTakenSilently)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "bob");
  EXPECT_EQ("", talk(session, "rvlstatus 10111100110100100  1  0  0\n"));
  EXPECT_EQ(practice_playing, session.state());
}

TEST(SessionQuit, EveryFormEndsTheSession)
{
  const char* cases[] = {"quit", "quit -f", "QUIT"};
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    practice_world world;
    practice_session session(world, 1);
    log_in(session, "bob");
    ASSERT_EQ(1, world.player_count());
    std::string out = talk(session, std::string(line) + "\n");
    EXPECT_NE(std::string::npos, out.find("Farewell, Bob"));
    EXPECT_EQ(practice_finished, session.state());
    EXPECT_EQ(0, world.player_count());
    EXPECT_EQ("", talk(session, "look\n"));
  }
}

TEST(SessionQuit, AtTheNamePrompt)
{
  practice_world world;
  practice_session session(world, 1);
  talk(session, practice_handshake);
  std::string out = talk(session, "quit\n");
  EXPECT_EQ(practice_finished, session.state());
  EXPECT_NE(std::string::npos, out.find("Farewell"));
}

TEST(SessionTimeout, DuringThePasswordTheEchoIsRestoredFirst)
{
  practice_world world;
  practice_session session(world, 1);
  talk(session, practice_handshake);
  talk(session, "bob\n");
  session.time_out();
  std::string out = take(session);
  EXPECT_EQ(0u, out.find(echo_on));
  EXPECT_NE(std::string::npos, out.find("idle too long"));
  EXPECT_EQ(0, session.echo_hidden());
  EXPECT_EQ(practice_finished, session.state());
}

TEST(SessionBackpressure, StopsBeforeALineWhenTheOutputIsFullAndLosesNothing)
{
  practice_world world;
  practice_session session(world, 1);
  log_in(session, "bob");
  std::string filler(practice_output::capacity - practice_session::response_reserve + 1, 'f');
  ASSERT_EQ(1, session.output().append(filler.data(), (int)filler.size()));

  const std::string input = "look\nwho\n";
  int used = session.feed(input.data(), (int)input.size());
  EXPECT_EQ(4, used) << "the line is collected but not answered";
  EXPECT_EQ((int)filler.size(), session.output().length());

  session.output().consume((int)filler.size());
  int rest = session.feed(input.data() + used, (int)input.size() - used);
  EXPECT_EQ((int)input.size() - used, rest);
  std::string out = take(session);
  size_t look = out.find("The Practice Yard");
  size_t who = out.find("1 player.");
  ASSERT_NE(std::string::npos, look);
  ASSERT_NE(std::string::npos, who);
  EXPECT_LT(look, who);
}

TEST(SessionWorld, PlayersHearEachOther)
{
  practice_world world;
  practice_session ann(world, 1);
  practice_session bob(world, 2);
  log_in(ann, "ann");
  take(ann);
  log_in(bob, "bob");
  EXPECT_NE(std::string::npos, take(ann).find("Bob has arrived"));

  talk(ann, "say hi;there\n");
  std::string heard = take(bob);
  EXPECT_NE(std::string::npos, heard.find(";schdiv;say;echdiv;"));
  EXPECT_NE(std::string::npos, heard.find("Ann says 'hi;;there'"));
  EXPECT_NE(std::string::npos, heard.find(";tchudiv;"));

  std::string who = talk(bob, "who\n");
  EXPECT_NE(std::string::npos, who.find("  Ann\n  Bob\n2 players."));
  EXPECT_NE(std::string::npos, talk(bob, "look\n").find("Ann is here"));

  talk(bob, "quit\n");
  EXPECT_NE(std::string::npos, take(ann).find("Bob has left"));
  EXPECT_EQ(1, world.player_count());
}

TEST(SessionWorld, ADroppedConnectionIsAnnouncedAndForgotten)
{
  practice_world world;
  practice_session ann(world, 1);
  log_in(ann, "ann");
  {
    practice_session bob(world, 2);
    log_in(bob, "bob");
    take(ann);
    bob.peer_closed();
    EXPECT_NE(std::string::npos, take(ann).find("Bob has gone"));
    EXPECT_EQ(1, world.player_count());
  }
  {
    practice_session cat(world, 3);
    log_in(cat, "cat");
    EXPECT_EQ(2, world.player_count());
  }
  EXPECT_EQ(1, world.player_count()) << "a destroyed session leaves the world";
  EXPECT_STREQ("Ann", world.player(0)->name());
}

TEST(SessionWorld, NamesAreUnique)
{
  practice_world world;
  practice_session ann(world, 1);
  log_in(ann, "ann");

  practice_session copy(world, 2);
  talk(copy, practice_handshake);
  std::string out = talk(copy, "ANN\n");
  EXPECT_NE(std::string::npos, out.find("already here"));
  EXPECT_EQ(practice_awaiting_name, copy.state());

  // Two players pick the same free name; the second to finish must choose again.
  practice_session first(world, 3);
  practice_session second(world, 4);
  talk(first, practice_handshake);
  talk(second, practice_handshake);
  talk(first, "cat\n");
  talk(second, "cat\n");
  talk(first, "pw\n");
  out = talk(second, "pw\n");
  EXPECT_EQ(0u, out.find(echo_on));
  EXPECT_NE(std::string::npos, out.find("just arrived"));
  EXPECT_EQ(practice_awaiting_name, second.state());
  EXPECT_EQ(0, second.echo_hidden());
  talk(second, "dan\n");
  talk(second, "pw\n");
  EXPECT_EQ(practice_playing, second.state());
  EXPECT_EQ(3, world.player_count());
}

TEST(SessionWorld, AFullListenerMissesChatterButKeepsItsReplies)
{
  practice_world world;
  practice_session ann(world, 1);
  practice_session bob(world, 2);
  log_in(ann, "ann");
  log_in(bob, "bob");
  take(bob);
  std::string filler(practice_output::capacity - practice_session::response_reserve - 10, 'f');
  ASSERT_EQ(1, bob.output().append(filler.data(), (int)filler.size()));
  talk(ann, "say are you there\n");
  EXPECT_EQ((int)filler.size(), bob.output().length());
  bob.output().clear();
  EXPECT_NE(std::string::npos, talk(bob, "who\n").find("2 players."));
}

TEST(SessionChat, ATellReachesOnlyItsTargetInTheTellChannel)
{
  practice_world world;
  practice_session ann(world, 1);
  practice_session bob(world, 2);
  practice_session cid(world, 3);
  log_in(ann, "ann");
  log_in(bob, "bob");
  log_in(cid, "cid");
  take(ann);
  take(bob);
  take(cid);
  talk(ann, "tell BOB meet me;here\n");
  const std::string heard = take(bob);
  EXPECT_NE(std::string::npos, heard.find(";schdiv;tell;echdiv;"));
  EXPECT_NE(std::string::npos, heard.find("Ann tells you 'meet me;;here'"));
  EXPECT_EQ(heard.size() - prompt.size(), heard.rfind(prompt));
  EXPECT_EQ("", take(cid));
}

TEST(SessionPopups, DefinedAtLogInAndFilledByDiversionWhileOpen)
{
  practice_world world;
  practice_session bob(world, 1);
  const std::string login = talk(bob, practice_handshake + "bob\n" + "practice\n");
  EXPECT_NE(std::string::npos, login.find(";swindow_create;score\nYour score\n44 8\nscore\n\n;ewindow_create;"));
  EXPECT_NE(std::string::npos, login.find(";swindow_create;inventory\n"));
  EXPECT_NE(std::string::npos, login.find(";swindow_create;who\n"));

  EXPECT_EQ("", talk(bob, "rvlwindow open score\n")) << "the report gets no answer";
  std::string out = talk(bob, "score\n");
  const size_t divert = out.find(";sdivert;score;edivert;");
  ASSERT_NE(std::string::npos, divert);
  EXPECT_LT(divert, out.find("Score for Bob"));
  EXPECT_LT(out.find("Score for Bob"), out.find(";tundivert;"));
  EXPECT_EQ(std::string::npos, out.find(";sdivert;who")) << "only the open popup is diverted";

  talk(bob, "rvlwindow close score\n");
  out = talk(bob, "score\n");
  EXPECT_EQ(std::string::npos, out.find(";sdivert;"));
  EXPECT_NE(std::string::npos, out.find("Score for Bob"));
  EXPECT_EQ("", talk(bob, "rvlwindow open nosuch\n"));
}
