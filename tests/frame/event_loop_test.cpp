// The frame sleeps while nothing is pending and wakes when the server's bytes arrive;
// layouts the server's tags ask for are made once per pass, not once per tag.
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
#include "support/frame_session.h"
#include "support/poll_until.h"
#include "support/test_certificate.h"
#include "support/tls_test_server.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/ssl_context.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int wait_limit_ms = 10000;

const std::string handshake_prefix = "_Ruvane ";

class EventLoop : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(1, tesk_ssl_startup());
    ASSERT_FALSE(session_.config_dir().empty());
  }

  // The paint handlers some tests bind write into members: the frame goes first.
  void TearDown() override { session_.close(); }

  // SetUp made sure of the home and TLS, which is all these can fail on.
  void start_frame(int port)
  {
    session_.point_at(port);
    session_.open_frame();
    frame = session_.frame;
  }

  // Only the toolkit's event loop runs: the frame's timers and socket wake-ups drive it.
  bool loop_until(const std::function<bool()>& done, int limit_ms = wait_limit_ms)
  {
    return poll_until([] { wxTheApp->Yield(true); }, done, limit_ms, 2);
  }

  // Lets the event loop run for ms milliseconds.
  void loop_for(int ms)
  {
    int64_t end = tesk_monotonic_useconds() + (int64_t)ms * 1000;
    loop_until([&] { return tesk_monotonic_useconds() >= end; }, ms + 1000);
  }

  std::string output() const { return session_.output(); }

  test_certificate certificate{"localhost", "DNS:localhost,IP:127.0.0.1"};
  frame_session session_;
  tesk_mw* frame = nullptr;
  std::vector<int> pass_at_paint;
};

TEST_F(EventLoop, NoTickRunsWhileIdleAndBytesWakeTheFrameAtOnce)
{
  tls_test_server server(&certificate);
  server.receive(handshake_prefix.size()).wait_for_release().send("The gate creaks open.\n");
  start_frame(server.port());

  ASSERT_TRUE(loop_until([&] { return frame->connection_is_up() && !frame->tick_running(); }))
      << "connected " << frame->connection_is_up() << ", ticking " << frame->tick_running();
  const int ticks = frame->ticks_run();
  const int passes = frame->pump_passes();
  loop_for(400);
  EXPECT_EQ(ticks, frame->ticks_run()) << "the tick ran while nothing was pending";
  EXPECT_EQ(passes, frame->pump_passes()) << "the pump ran while the socket was quiet";
  EXPECT_FALSE(frame->tick_running());

  server.release();
  ASSERT_TRUE(loop_until([&] { return output().find("The gate creaks open.") != std::string::npos; }, 3000))
      << "the server's line never reached the window";
  EXPECT_GT(frame->pump_passes(), passes);
  EXPECT_TRUE(loop_until([&] { return !frame->tick_running(); }, 3000)) << "the tick kept running afterwards";
}

// A flood larger than many passes reaches the window whole while the event loop alone
// drives it, and the text is painted while it is still arriving, not only at its end.
TEST_F(EventLoop, FloodArrivesWholeAndIsPaintedWhileItArrives)
{
  std::string flood;
  int lines = 0;
  while (flood.size() < 3 * 1024 * 1024)
    flood += "flood line " + std::to_string(lines++) + " of the practice storm\n";
  const std::string last_line = "flood line " + std::to_string(lines - 1) + " of the practice storm";
  tls_test_server server(&certificate);
  server.receive(handshake_prefix.size()).wait_for_release().send(flood);
  start_frame(server.port());
  ASSERT_TRUE(loop_until([&] { return frame->connection_is_up() && !frame->tick_running(); }));

  // The pump pass count at every paint of the text: paints amid the passes show the
  // window was painted while the flood was still coming in.
  // (A member: the handler lives as long as the frame, past the end of this test's body.)
  frame->main_output->text_control->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    pass_at_paint.push_back(frame->pump_passes());
    event.Skip();
  });
  const int passes = frame->pump_passes();
  server.release();
  ASSERT_TRUE(loop_until([&] { return output().find(last_line) != std::string::npos; }, 60000))
      << "the flood's last line never arrived";
  const int flood_passes = frame->pump_passes() - passes;
  EXPECT_GT(flood_passes, 10) << "the flood should take many passes";
  int paints_amid_passes = 0;
  for (int at : pass_at_paint)
    if (at > passes + 1 && at < passes + flood_passes - 2)
      paints_amid_passes++;
  EXPECT_GE(paints_amid_passes, 2) << "the window was not painted while the flood came in ("
                                   << pass_at_paint.size() << " paints, " << flood_passes << " passes)";
  const std::string shown = output();
  const std::string before_last = "flood line " + std::to_string(lines - 2) + " of the practice storm\n" + last_line;
  EXPECT_NE(shown.find(before_last), std::string::npos) << "the last lines are not in order";
  // The displays are refreshed once at the end of each pass, not after every read: the
  // scroll bar has caught up with the last pass's text.
  int position = 0, range = 0, thumb = 0;
  frame->main_output->text_control->view.get_scrollbar_data(&position, &range, &thumb);
  EXPECT_EQ(frame->main_output->scroll_bar->GetRange(), range);
  EXPECT_EQ(frame->main_output->scroll_bar->GetThumbPosition(), position);
}

TEST_F(EventLoop, TypedCommandWakesTheTickThatSendsIt)
{
  tls_test_server server(&certificate);
  server.receive(handshake_prefix.size());
  start_frame(server.port());
  ASSERT_TRUE(loop_until([&] { return frame->connection_is_up() && !frame->tick_running(); }));

  frame->handle_async_control_command("look north", 0);
  EXPECT_TRUE(frame->tick_running());
  EXPECT_TRUE(loop_until([&] { return server.received().find("look north\n") != std::string::npos; }, 3000))
      << server.received();
}

TEST_F(EventLoop, ManyLayoutTagsInOneReadLayTheFrameOutOnce)
{
  const int tag_count = 200;
  std::string burst;
  for (int i = 0; i < tag_count; i++)
    burst += ";slogin;Wanderer;elogin;";
  burst += "All logged in.\n";
  tls_test_server server(&certificate);
  server.receive(handshake_prefix.size()).wait_for_release().send(burst);
  start_frame(server.port());
  ASSERT_TRUE(loop_until([&] { return frame->connection_is_up() && !frame->tick_running(); }));

  server.release();
  tesk_sleep_ms(300);   // the whole burst waits in the socket
  const int layouts = frame->layouts_done();
  frame->socket_handler();
  EXPECT_NE(output().find("All logged in."), std::string::npos) << "the burst was not read in one pass";
  EXPECT_EQ(frame->login_state(), TESK_LOGIN_PLAYING);
  EXPECT_EQ(frame->layouts_done() - layouts, 1);
}

}  // namespace
