#pragma once
// The system clipboard as plain text. Both helpers pass the text through the
// ASCII conversion and silence the toolkit's own error boxes while the
// clipboard is open.

#include <wx/string.h>

// Stores text as the clipboard's text; on X11 also as the primary selection, so a
// middle click pastes what was just selected. 1 when the clipboard took the text.
int set_clipboard_data(const wxString& text);
// The clipboard's text in text; 0 when it holds none or cannot be opened.
int get_clipboard_data(wxString& text);
