// The client against the practice server's hostile mode: through a storm of
// malformed streams and connections cut in the middle of tags it stays alive,
// keeps painting, keeps taking commands (reconnecting after every cut) and stays
// bounded in memory; after the storm it logs in and plays as if nothing happened.
#include "soak/client_watch.h"

#include <cstdio>
#include <ostream>

namespace {

constexpr int storm_growth_bound_mib = 256;   // resident growth allowed over the storm (about 25 seen)
// A queued event waits at most this long: a liveness bound for a debug build with
// sanitizers on a shared machine, not a speed target.
constexpr int64_t longest_wait_bound_us = 5000000;
// Every such window of the storm has a paint of the main output that was asked for:
// a liveness bound (a debug build on a shared machine), not a frame rate.
constexpr int paint_window_ms = 5000;
constexpr int reconnect_wait_ms = 6000;       // longer than a connect may take

struct storm_case
{
  const char* name;
  unsigned seed;
  int seconds;
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const storm_case& c, std::ostream* os)
{
  *os << c.name;
}

class HostileStorm : public client_against_server, public testing::WithParamInterface<storm_case>
{
};

TEST_P(HostileStorm, ClientStaysAliveBoundedAndPlaysAfterwards)
{
  const storm_case& row = GetParam();
  const int seconds = env_int("RUVANE_HOSTILE_SECONDS", row.seconds);
  const unsigned seed = (unsigned)env_int("RUVANE_HOSTILE_SEED", (int)row.seed);
  start({"--hostile", std::to_string(seconds), "--seed", std::to_string(seed)});
  ASSERT_TRUE(run_until([&] { return frame->connection_is_up() != 0; }, 20000));
  const int64_t storm_ends = tesk_monotonic_useconds() + (int64_t)seconds * 1000000;
  const long base_kib = resident_kib();
  const int lines_before = lines_stored();
  long peak_kib = base_kib;
  int connects = 1, was_up = 1;
  int64_t connect_asked_us = 0;
  int quiet_windows = 0, windows = 0;

  while (tesk_monotonic_useconds() < storm_ends) {
    const long paints_before = paints;
    // As an uncovered window would: the storm may send all its text elsewhere (a
    // popup, a channel), and a pane with nothing new has no reason of its own to paint.
    frame->main_output->text_control->Refresh(false);
    const int64_t window_ends = tesk_monotonic_useconds() + paint_window_ms * 1000;
    while (tesk_monotonic_useconds() < window_ends) {
      run_for(100);
      long kib = resident_kib();
      if (kib > peak_kib)
        peak_kib = kib;
      int up = frame->connection_is_up();
      if (up && !was_up)
        connects++;
      was_up = up;
      int64_t now = tesk_monotonic_useconds();
      if (!up && now < storm_ends && now - connect_asked_us > reconnect_wait_ms * 1000) {
        reconnect_later();
        connect_asked_us = now;
      }
    }
    windows++;
    if (paints == paints_before)
      quiet_windows++;
  }
  printf("[ storm    ] seed %u, %d s: %d connections, resident %ld -> peak %ld MiB, "
         "longest event wait %lld ms, %ld paints, %d lines\n",
         seed, seconds, connects, base_kib / 1024, peak_kib / 1024, (long long)longest_wait_us / 1000,
         paints, lines_stored());

  EXPECT_EQ(0, quiet_windows) << "of " << windows << " windows of " << paint_window_ms
                              << " ms, some had no paint of the main output though one was asked for";
  EXPECT_LT(longest_wait_us, longest_wait_bound_us) << "the event loop stalled";
  EXPECT_LT(peak_kib - base_kib, (long)storm_growth_bound_mib * 1024) << "resident size grew past the bound";
  EXPECT_GE(connects, 2) << "the server cuts the connection every few seconds; the client came back";
  EXPECT_GT(lines_stored(), lines_before) << "the storm's text reached the main output";

  // The server ends the storm by closing; the next connection gets the game (one
  // that came up just as the storm ended has it already).
  run_until([&] { return frame->connection_is_up() == 0; }, 12000);
  if (!frame->connection_is_up())
    reconnect_later();
  ASSERT_TRUE(log_in("Wanderer")) << "no log-in after the storm";
  const int* health = frame->panels().status_display_window()->values().health;
  EXPECT_TRUE(run_until([&] { return std::vector<int>(health, health + 6) ==
                                     std::vector<int>{100, 120, 50, 60, 30, 30}; },
                        10000))
      << "the status display no longer follows the server: " << health[0] << " " << health[1];
}

// Rows are named by their seed; a seed that once hurt the client stays as a row.
// seed_1 floods log-ins as ever new characters, which froze the window until a
// character switch was allowed only once a second.
INSTANTIATE_TEST_SUITE_P(Seeds, HostileStorm,
                         testing::Values(storm_case{"seed_1", 1, 20}, storm_case{"seed_2", 2, 20}),
                         [](const testing::TestParamInfo<storm_case>& info) { return std::string(info.param.name); });

}  // namespace
