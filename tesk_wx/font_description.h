#pragma once
// A font as the settings files keep it: the toolkit's native font description,
// in the client's plain ASCII.

#include <wx/font.h>

class Buffer;

// Replaces out with the ASCII form of font's native description.
void tesk_font_description(const wxFont& font, Buffer& out);
// Makes out from a stored description: the native form, or the readable form
// older files hold. 1 when the toolkit accepted it; 0 leaves out unchanged.
int tesk_font_from_description(const char* description, wxFont& out);
