#pragma once
// The application icon for the windows the client opens, so window lists and task
// switchers show it wherever the program was started from.

#include <wx/iconbndl.h>

// Every size compiled in, decoded afresh; sizes that do not decode are logged and left out.
wxIconBundle tesk_app_icon_bundle();
