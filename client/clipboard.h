#pragma once
// Plain text to the desktop clipboard; on X11 also to the primary selection, so a middle
// click pastes what was just selected.

#include <wx/string.h>

// 1 when the clipboard took the text.
int set_clipboard_data(const wxString& text);
