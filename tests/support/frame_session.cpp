#include "support/frame_session.h"

#include "client/config/rconfig.h"
#include "client/output/main_output_window.h"
#include "client/widgets/embedded_window.h"
#include "client/widgets/themes.h"
#include "support/poll_until.h"
#include "tesk_socket/ssl_context.h"
#include "tesk_wx/font.h"

#include <wx/app.h>

#include <cstdlib>

namespace {

constexpr const char* server_variable = "RUVANE_SERVER";
constexpr const char* practice_password = "practice";
constexpr int start_width = 984;          // the frame's start-up size
constexpr int start_height = 728;
constexpr int animation_step_ms = 20;     // what one heartbeat advances the animation by

}  // namespace

frame_session::frame_session()
{
  initialize_themes();
  tesk_create_global_fonts("DejaVu Sans Mono");
  RConfig::forget_all();
  load_system_config();
  reset_theme(RConfig::GetButtonTheme(), RConfig::GetBackgroundColor());
}

frame_session::~frame_session()
{
  close();
}

int frame_session::start_server(const std::vector<std::string>& options)
{
  if (!server_.start(options))
    return 0;
  return point_at(server_.port());
}

int frame_session::point_at(int port)
{
  const std::string address = "127.0.0.1:" + std::to_string(port);
  setenv(server_variable, address.c_str(), 1);
  address_set_ = 1;
  return tesk_ssl_startup();
}

int frame_session::open_frame()
{
  if (home_.config_dir().empty())
    return 0;
  frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(start_width, start_height));
  frame->Show();
  return 1;
}

void frame_session::close_frame()
{
  if (!frame)
    return;
  frame->Destroy();
  wxTheApp->ProcessIdle();
  frame = nullptr;
}

void frame_session::close()
{
  if (closed_)
    return;
  closed_ = 1;
  close_frame();
  RConfig::forget_all();
  tesk_destroy_global_fonts();
  if (address_set_)
    unsetenv(server_variable);
}

bool frame_session::connect()
{
  return pump_until([&] { return frame->connection_is_up() != 0; });
}

void frame_session::log_in(const char* name)
{
  frame->handle_async_control_command(name, 1);
  frame->handle_async_control_command(practice_password, 0);
}

void frame_session::type(const char* line)
{
  frame->handle_async_control_command(line, 1);
}

bool frame_session::pump_until(const std::function<bool()>& done, int limit_ms)
{
  return poll_until(
      [&] {
        frame->socket_handler();
        if (animate_)
          tesk_embedded_window::animation_update(animation_step_ms);
        wxTheApp->Yield(true);
      },
      done, limit_ms, pump_pause_ms);
}

bool frame_session::pump_until_output(const std::string& text, int limit_ms)
{
  return pump_until([&] { return output().find(text) != std::string::npos; }, limit_ms);
}

std::string frame_session::output() const
{
  return frame->main_output->text_control->view.lines().all_text();
}
