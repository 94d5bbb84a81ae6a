#pragma once
// Toolkit strings to the plain ASCII the client sends, stores and copies
// (see tesk_core/ascii_text.h for the transliteration).

#include <wx/string.h>

class Buffer;

// Appends the ASCII form of in to out, cut at out's 5999-byte capacity.
void wx_utf8_buffer_print(const wxString& in, Buffer& out);
// Appends the ASCII form of in to out, without a length limit.
void wx_utf8_buffer_print(const wxString& in, wxString& out);
// The ASCII form of in as a new toolkit string.
wxString wx_utf8_buffer_print(const wxString& in);
