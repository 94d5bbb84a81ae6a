#include "client/frame/focus_transfer.h"

#include "client/frame/tesk_mw.h"
#include "client/input/input_window.h"
#include "tesk_client_core/debug_log.h"

#include <wx/toplevel.h>

namespace {

// The float-on-parent bit shares its value with child-window styles (a vertical
// scroll bar has it too), so it only counts on top-level windows.
int floats_on_parent(const wxWindow* w)
{
  return w->IsTopLevel() && w->HasFlag(wxFRAME_FLOAT_ON_PARENT);
}

}  // namespace

int transfer_focus_main(wxWindow* w)
{
  if (!w) {
    tesk_log(TESK_LOG_DEBUG, "Error in transfer_focus_main() - null w?\n");
    return 0;
  }
  for (wxWindow* walk = w; walk; walk = walk->GetParent()) {
    if (main_window && walk == main_window) {
      if (main_window->input_window())
        main_window->input_window()->SetFocus();
      main_window->Raise();
      main_window->request_focus_transfer();
      return 1;
    }
    if (floats_on_parent(walk))
      return 0;
  }
  wxWindow* parent = w->GetParent();
  if (!parent)
    return 0;
  parent->SetFocus();
  return 1;
}
