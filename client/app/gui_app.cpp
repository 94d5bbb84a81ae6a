#include "client/app/gui_app.h"

#include "client/app/font_settings.h"
#include "client/app/startup_files.h"
#include "client/audio/soundpack.h"
#include "client/audio/soundpack_updater.h"
#include "client/config/launcher_flags.h"
#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/output/main_output_window.h"
#include "client/widgets/images.h"
#include "client/widgets/themes.h"
#include "client/widgets/trace_events.h"
#include "tesk_client_core/debug_log.h"
#include "tesk_client_core/timing_trace.h"
#include "tesk_core/buffer.h"
#include "tesk_core/random.h"
#include "tesk_socket/ssl_context.h"
#include "tesk_wx/font.h"
#include "tesk_wx/wx_utf8_print.h"

#include <wx/display.h>
#include <wx/image.h>

#include <csignal>
#include <vector>

int global_display_xsize = 0;
int global_display_ysize = 0;

namespace {

// The toolkit's arguments as bytes, for the launcher flags.
void read_launcher_flags(int argc, const wxCmdLineArgsArray& argv)
{
  std::vector<Buffer> bytes(argc);
  std::vector<const char*> pointers(argc);
  for (int i = 0; i < argc; i++) {
    wx_utf8_buffer_print(argv[i], bytes[i]);
    pointers[i] = bytes[i].text();
  }
  tesk_parse_launcher_flags(argc, pointers.data());
}

constexpr const char* config_base_name = "Gloamreach";
constexpr int default_display_xsize = 640;
constexpr int default_display_ysize = 480;
constexpr int updater_exit_wait_ms = 1000;

// Key presses and main output paints for the timing trace, while RUVANE_TRACE is set.
tesk_trace_events* trace_events = nullptr;

void measure_display(wxWindow* frame)
{
  int index = wxDisplay::GetFromWindow(frame);
  wxRect area = wxDisplay(index == wxNOT_FOUND ? 0 : index).GetClientArea();
  global_display_xsize = area.GetWidth();
  global_display_ysize = area.GetHeight();
  if (global_display_xsize < 1) {
    tesk_log(TESK_LOG_ERROR, "Error in OnInit(), got bogus screen/display xsize of %d.  Setting to 640.\n",
                             global_display_xsize);
    global_display_xsize = default_display_xsize;
  }
  if (global_display_ysize < 1) {
    tesk_log(TESK_LOG_ERROR, "Error in OnInit(), got bogus screen/display ysize of %d.  Setting to 480.\n",
                             global_display_ysize);
    global_display_ysize = default_display_ysize;
  }
  tesk_log(TESK_LOG_DEBUG, "OnInit(), got screen/display size of %d, %d.\n", global_display_xsize,
                           global_display_ysize);
}

}  // namespace

int tesk_gui_app::tesk_gui_app_network_startup()
{
  signal(SIGPIPE, SIG_IGN);
  return tesk_ssl_startup();
}

bool tesk_gui_app::OnInit()
{
  // Without a folder of the user's own the client still runs; the player is told once the frame exists.
  int files_usable = tesk_startup_files(config_base_name);
  downloader_verbose_level = 1;
  tesk_client_debug_log_level = 3;
  tesk_log(TESK_LOG_DEBUG, "--------------------------- BOOT START --------------------------\n");

  if (!tesk_gui_app_network_startup())
    tesk_log(TESK_LOG_ERROR, "Boot failed, SSL startup is broken.\n");

  xrand_initialize();
  initialize_themes();
  wxImage::AddHandler(new wxPNGHandler);
  construct_all_images();
  tesk_create_global_fonts("");
  tesk_connect_fonts_to_settings();
  load_system_config();
  read_launcher_flags(argc, argv);
  reset_theme(RConfig::GetButtonTheme(), RConfig::GetBackgroundColor());

  tesk_mw* frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
  frame->Show(true);
  SetTopWindow(frame);
  measure_display(frame);
  tesk_startup_tell_player_about_files(*frame);
  if (tesk_trace_start_from_environment())
    trace_events = new tesk_trace_events(frame->main_output->text_control);
  if (files_usable)
    tesk_soundpack::start_updater();
  else
    tesk_log(TESK_LOG_ERROR, "OnInit(), no sound pack updates: there is no folder to keep it in.\n");
  return true;
}

int tesk_gui_app::OnExit()
{
  tesk_log(TESK_LOG_DEBUG, "--------------------------- PROGRAM EXIT --------------------------\n");
  // A run in progress may finish its file; a sleeping thread ends at once.
  tesk_soundpack::stop_updater(updater_exit_wait_ms);
  tesk_destroy_global_fonts();
  delete trace_events;
  trace_events = nullptr;
  tesk_trace_stop();
  return 0;
}
