#pragma once
// The system clipboard as plain text. Both helpers pass the text through the
// ASCII conversion and silence the toolkit's own error boxes while the
// clipboard is open.

#include <wx/string.h>

// Stores text as the clipboard's text; 1 on success.
int set_clipboard_data(const wxString& text);
// The clipboard's text in text; 0 when it holds none or cannot be opened.
int get_clipboard_data(wxString& text);
