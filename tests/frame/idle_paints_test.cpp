// Logged in and idle on the practice server, whose clock ticks every second: the frame
// sleeps between the clock's tags and each tag paints only what it changed.
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/widgets/themes.h"
#include "support/config_home.h"
#include "support/poll_until.h"
#include "support/practice_server_process.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/ssl_context.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int wait_limit_ms = 20000;
constexpr int idle_ms = 3500;   // three or four steps of the practice clock

// Only the toolkit's event loop runs: the frame's timers and socket wake-ups drive it.
bool loop_until(const std::function<bool()>& done, int limit_ms = wait_limit_ms)
{
  return poll_until([] { wxTheApp->Yield(true); }, done, limit_ms, 2);
}

TEST(IdlePaintsQuietScreen, TheClockWakesNoTickAndPaintsOnlyTheSkyAndTheTime)
{
  config_home home;
  practice_server_process server;
  ASSERT_TRUE(server.start());
  std::string address = "127.0.0.1:" + std::to_string(server.port());
  setenv("RUVANE_SERVER", address.c_str(), 1);
  ASSERT_EQ(1, tesk_ssl_startup());
  initialize_themes();
  RConfig::forget_all();
  tesk_create_global_fonts("DejaVu Sans Mono");
  load_system_config();
  tesk_mw* frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
  frame->Show();

  ASSERT_TRUE(loop_until([&] { return frame->connection_is_up() != 0; }));
  frame->handle_async_control_command("Idler", 1);
  frame->handle_async_control_command("practice", 0);
  tesk_mw_panels& p = frame->panels();
  const tesk_status_values& v = p.status_display_window()->values();
  // Healing after log-in ends when everyone is whole; then only the clock speaks.
  ASSERT_TRUE(loop_until([&] { return frame->login_state() == 2 && v.health[0] == v.health[1] && v.health[0] > 0; }))
      << "hit points " << v.health[0] << " of " << v.health[1];
  tesk_status_bar* bar = p.status_bar_window();
  ASSERT_TRUE(bar->IsShownOnScreen());
  const int first_minute = bar->sky_bar()->view().minute;
  ASSERT_TRUE(loop_until([&] { return bar->sky_bar()->view().minute != first_minute; }))
      << "the clock never moved";
  ASSERT_TRUE(loop_until([&] { return !frame->tick_running(); }, 3000)) << "the tick kept running";

  int display_paints = 0;
  int group_paints = 0;
  int sky_paints = 0;
  int exposes = 0;
  std::vector<wxRect> bar_paints;
  const wxRect display_area = p.status_display_window()->GetRect();
  const wxRect group_area = p.group_display_window()->GetRect();
  const wxRect icons_area(bar->GetPosition(), wxSize(bar->layout().sky_x, bar->GetSize().GetHeight()));
  p.status_display_window()->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { display_paints++; e.Skip(); });
  p.group_display_window()->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { group_paints++; e.Skip(); });
  bar->sky_bar()->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { sky_paints++; e.Skip(); });
  bar->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
    bar_paints.push_back(bar->GetUpdateRegion().GetBox());
    e.Skip();
  });
  // The test runs alone, but a window manager or the server itself may still uncover
  // ours, which repaints everything: such a pass reaches the frame under the panels
  // checked here and is tried again, as is one with the 15-s keep-alive (its line goes
  // out through the tick).
  frame->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
    const wxRect box = frame->GetUpdateRegion().GetBox();
    if (box.Intersects(display_area) || box.Intersects(group_area) || box.Intersects(icons_area))
      exposes++;
    e.Skip();
  });
  int ticks = 0;
  int minute = 0;
  for (int attempt = 0; attempt < 3; attempt++) {
    display_paints = group_paints = sky_paints = exposes = 0;
    bar_paints.clear();
    ticks = frame->ticks_run();
    minute = bar->sky_bar()->view().minute;
    const int pings = bar->pings().count();
    const int64_t end = tesk_monotonic_useconds() + (int64_t)idle_ms * 1000;
    loop_until([&] { return tesk_monotonic_useconds() >= end; }, idle_ms + 1000);
    // A keep-alive's answer may still be on its way at the end: wait for it.
    loop_until([&] { return frame->ticks_run() == ticks || bar->pings().count() != pings; }, 3000);
    if (bar->pings().count() != pings)
      exposes++;
    if (exposes == 0)
      break;
  }
  ASSERT_EQ(exposes, 0) << "the window was uncovered or a keep-alive went out in every attempt";

  EXPECT_NE(bar->sky_bar()->view().minute, minute) << "the clock stopped";
  EXPECT_EQ(frame->ticks_run(), ticks) << "a tag woke the 20-ms tick";
  EXPECT_GT(sky_paints, 0) << "the sky never moved on screen";
  EXPECT_EQ(display_paints, 0) << "nobody's health changed";
  EXPECT_EQ(group_paints, 0);
  EXPECT_FALSE(bar_paints.empty()) << "the time of day never changed on screen";
  const tesk_status_bar_layout& l = bar->layout();
  for (const wxRect& r : bar_paints)
    EXPECT_GE(r.GetLeft(), l.sky_x) << "a paint of the icons' area: " << r.GetLeft() << "," << r.GetTop() << " "
                                    << r.GetWidth() << "x" << r.GetHeight();

  frame->Destroy();
  wxTheApp->Yield(true);
  tesk_destroy_global_fonts();
  RConfig::forget_all();
  unsetenv("RUVANE_SERVER");
}

}  // namespace
