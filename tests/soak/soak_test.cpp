// The client against the practice server's soak mode: realistic traffic (walking,
// fights, chat, popups, the map, the status panels) at several times a game
// server's rate. Resident memory is sampled; it may grow only with the text the
// main output stores. RUVANE_SOAK_SECONDS makes the run longer (scripts/soak runs
// an hour and prints the curve); the default is the short form for every test run.
#include "soak/client_watch.h"

#include <cstdio>

// A small sanitizer quarantine, so resident size follows the memory the client
// holds rather than freed blocks kept back for a while (an environment setting wins).
extern "C" const char* __asan_default_options()
{
  return "quarantine_size_mb=16";
}

namespace {

constexpr int default_seconds = 30;
constexpr int default_rate = 20;                 // commands a second; a busy player sends one or two
constexpr int warm_up_seconds = 5;               // caches, fonts and the first popups settle first
constexpr int fixed_slack_mib = 24;              // allocator and sanitizer churn that is not kept text
constexpr int bytes_per_line_bound = 1024;       // resident growth allowed per stored line (about 150 seen)

class Soak : public client_against_server
{
};

TEST_F(Soak, GrowsOnlyWithTheScrollback)
{
  const int seconds = env_int("RUVANE_SOAK_SECONDS", default_seconds);
  const int rate = env_int("RUVANE_SOAK_RATE", default_rate);
  const int sample_seconds = seconds >= 600 ? 60 : (seconds >= 60 ? 10 : 5);
  start({"--soak", std::to_string(rate), "--idle-timeout", "86400"});
  ASSERT_TRUE(log_in("Soaker"));
  run_for(warm_up_seconds * 1000);

  const long base_kib = resident_kib();
  const int base_lines = lines_stored();
  printf("[ soak     ] %d commands a second for %d s; minute, resident MiB, lines stored\n", rate, seconds);
  printf("[ soak     ] %7.2f %8.1f %9d\n", 0.0, base_kib / 1024.0, base_lines);
  fflush(stdout);
  long worst_excess_kib = 0;
  int last_lines = base_lines, stalled_samples = 0, disconnected_samples = 0;
  for (int elapsed = 0; elapsed < seconds;) {
    int step = seconds - elapsed < sample_seconds ? seconds - elapsed : sample_seconds;
    run_for(step * 1000);
    elapsed += step;
    const long kib = resident_kib();
    const int lines = lines_stored();
    printf("[ soak     ] %7.2f %8.1f %9d\n", elapsed / 60.0, kib / 1024.0, lines);
    fflush(stdout);
    const long allowed_kib = fixed_slack_mib * 1024L + (long)(lines - base_lines) * bytes_per_line_bound / 1024;
    if (kib - base_kib - allowed_kib > worst_excess_kib)
      worst_excess_kib = kib - base_kib - allowed_kib;
    if (lines <= last_lines)
      stalled_samples++;
    if (!frame->connection_is_up() || frame->login_state() != TESK_LOGIN_PLAYING)
      disconnected_samples++;
    last_lines = lines;
  }
  printf("[ soak     ] longest event wait %lld ms, %ld paints\n", (long long)longest_wait_us / 1000, paints);

  EXPECT_EQ(0, disconnected_samples) << "the client left the game during the soak";
  EXPECT_EQ(0, stalled_samples) << "text stopped reaching the main output";
  EXPECT_EQ(0, worst_excess_kib) << "resident size grew beyond what the stored lines explain (KiB over)";
  EXPECT_LT(longest_wait_us, 2000000) << "the event loop stalled";
}

}  // namespace
