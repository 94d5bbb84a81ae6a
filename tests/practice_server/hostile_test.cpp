// The hostile mode's streams: fixed by their seed, made of every kind of bad input,
// bounded per burst, ending in a cut tag when a reset is due; and a session that
// sends them for its period and then says goodbye.
#include "tools/practice_server/hostile.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/session.h"
#include "tools/practice_server/world.h"

#include "tesk_core/tesk_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string handshake = "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n";

std::string drain(practice_output& out)
{
  std::string bytes(out.data(), out.length());
  out.clear();
  return bytes;
}

std::string bursts(uint32_t seed, uint32_t stream, int count)
{
  practice_hostile_stream stream_of(seed, stream);
  std::unique_ptr<practice_output> out(new practice_output);
  std::string all;
  for (int i = 0; i < count; i++) {
    EXPECT_EQ(1, stream_of.burst_without_cuts(*out));
    all += drain(*out);
  }
  return all;
}

TEST(HostileStream, TheSeedFixesEveryByte)
{
  std::string first = bursts(7, 1, 5);
  EXPECT_EQ(first, bursts(7, 1, 5));
  EXPECT_NE(first, bursts(8, 1, 5)) << "another seed";
  EXPECT_NE(first, bursts(7, 2, 5)) << "another connection";
}

TEST(HostileStream, UsesEveryKindOfPieceAndEveryTagTheClientKnows)
{
  practice_hostile_stream stream(1, 1);
  std::unique_ptr<practice_output> out(new practice_output);
  std::string all;
  for (int i = 0; i < 300; i++) {
    ASSERT_EQ(1, stream.burst_without_cuts(*out));
    all += drain(*out);
  }
  const int every_piece = (practice_hostile_split << 1) - 1;
  EXPECT_EQ(every_piece, stream.pieces_used());
  for (const char* name : {"login", "map", "walkfail", "dirs", "areaname", "combat", "ncombat",
                           "uuid", "enemyhp", "group", "xpp", "event", "hp", "sound", "bclear",
                           "window_create", "append", "unappend", "chdiv", "chudiv", "divert",
                           "undivert", "config", "skystate", "icons"}) {
    EXPECT_NE(std::string::npos, all.find(std::string(";s") + name + ";")) << name;
  }
  EXPECT_NE(std::string::npos, all.find(";sb")) << "numbered hint buttons";
  EXPECT_NE(std::string::npos, all.find(";sbf")) << "numbered function keys";
  EXPECT_NE(std::string::npos, all.find(std::string("\0", 1))) << "NUL bytes";
  EXPECT_NE(std::string::npos, all.find("\xed\xa0\x80")) << "an encoded surrogate";
  EXPECT_NE(std::string::npos, all.find("\x1b[99999999999999999999999999")) << "a huge parameter";
}

TEST(HostileStream, BurstsAreBoundedAndWaitForTheQueueToDrain)
{
  practice_hostile_stream stream(3, 1);
  std::unique_ptr<practice_output> out(new practice_output);
  int64_t now = 1000000;
  int biggest = 0;
  for (int i = 0; i < 200; i++) {
    ASSERT_EQ(practice_hostile_go_on, stream.burst(*out, now));
    if (out->length() > biggest)
      biggest = out->length();
    drain(*out);
  }
  EXPECT_LE(biggest, practice_hostile_stream::burst_target + 2 * practice_hostile_stream::max_piece);
  EXPECT_GE(biggest, practice_hostile_stream::burst_target);

  // Past the low-water mark nothing more is queued until the network sends.
  std::string filler(practice_hostile_stream::queue_low_water + 1, 'x');
  ASSERT_EQ(1, out->append(filler.data(), (int)filler.size()));
  EXPECT_EQ(practice_hostile_go_on, stream.burst(*out, now));
  EXPECT_EQ((int)filler.size(), out->length());
}

TEST(HostileStream, ACutEndsInsideATagAndTheNextComesSecondsLater)
{
  practice_hostile_stream stream(5, 1);
  std::unique_ptr<practice_output> out(new practice_output);
  const int64_t start = 10000000;
  ASSERT_EQ(practice_hostile_go_on, stream.burst(*out, start));
  drain(*out);
  ASSERT_EQ(practice_hostile_go_on, stream.burst(*out, start + practice_hostile_stream::min_cut_gap_us - 1));
  drain(*out);
  const int64_t cut_time = start + practice_hostile_stream::min_cut_gap_us + 4000000;
  ASSERT_EQ(practice_hostile_cut, stream.burst(*out, cut_time));
  std::string bytes = drain(*out);
  size_t tag_start = bytes.rfind(";s");
  ASSERT_NE(std::string::npos, tag_start);
  EXPECT_EQ("12 34 5", bytes.substr(bytes.size() - 7));
  EXPECT_EQ(std::string::npos, bytes.find(";e", tag_start)) << "the tag is never ended";
  EXPECT_EQ(practice_hostile_go_on,
            stream.burst(*out, cut_time + practice_hostile_stream::min_cut_gap_us - 1));
}

// A world whose server was started with --hostile seconds --seed seed.
std::unique_ptr<practice_world> hostile_world(int seconds, uint32_t seed)
{
  practice_modes modes;
  modes.hostile_seconds = seconds;
  modes.hostile_seed = seed;
  return std::unique_ptr<practice_world>(new practice_world(modes));
}

TEST(HostileSession, SendsNoGameUntilThePeriodEndsThenSaysGoodbye)
{
  std::unique_ptr<practice_world> world = hostile_world(2, 99);
  std::unique_ptr<practice_session> session(new practice_session(*world, 1));
  ASSERT_EQ((int)handshake.size(), session->feed(handshake.data(), (int)handshake.size()));
  std::string first(session->output().data(), session->output().length());
  EXPECT_EQ(std::string::npos, first.find("practice grounds")) << "no banner while hostile";
  session->output().clear();

  int64_t now = tesk_monotonic_useconds();
  session->tick(now);
  EXPECT_GE(session->output().length(), practice_hostile_stream::burst_target);
  EXPECT_EQ(now + practice_hostile_stream::burst_gap_us, session->wake_us());
  session->output().clear();
  // What the client says is not answered.
  const std::string name = "Wanderer\n";
  session->feed(name.data(), (int)name.size());
  EXPECT_EQ(0, session->output().length());

  session->tick(now + 3000000);
  std::string last(session->output().data(), session->output().length());
  EXPECT_NE(std::string::npos, last.find("The storm is over.")) << last.substr(0, 200);
  EXPECT_TRUE(session->finished());
  EXPECT_EQ(0, session->cut_requested());

  // A later connection gets the game.
  std::unique_ptr<practice_session> later(new practice_session(*world, 2));
  later->feed(handshake.data(), (int)handshake.size());
  std::string banner(later->output().data(), later->output().length());
  EXPECT_NE(std::string::npos, banner.find("practice grounds"));
}

TEST(HostileSession, AskForACutWhenOneIsDue)
{
  std::unique_ptr<practice_world> world = hostile_world(60, 3);
  std::unique_ptr<practice_session> session(new practice_session(*world, 1));
  session->feed(handshake.data(), (int)handshake.size());
  int64_t now = tesk_monotonic_useconds();
  for (int i = 0; i < 8 && !session->cut_requested(); i++) {
    session->tick(now + i * 1000000);
    session->output().clear();
  }
  EXPECT_EQ(1, session->cut_requested()) << "a cut comes within 6 s";
}

}  // namespace
