#include "tesk_wx/wx_utf8_print.h"

#include "tesk_core/ascii_text.h"
#include "tesk_core/buffer.h"

void wx_utf8_buffer_print(const wxString& in, Buffer& out)
{
  wxScopedCharBuffer utf8 = in.utf8_str();
  tesk_utf8_to_ascii(utf8.data(), out);
}

void wx_utf8_buffer_print(const wxString& in, wxString& out)
{
  wxScopedCharBuffer utf8 = in.utf8_str();
  const char* p = utf8.data();
  if (!p)
    return;
  int code = 0;
  for (p = utf8_extract_glyph(p, &code); p && code != 0; p = utf8_extract_glyph(p, &code))
    out += wxString::FromAscii(tesk_ascii_replacement(code));
}

wxString wx_utf8_buffer_print(const wxString& in)
{
  wxString out;
  wx_utf8_buffer_print(in, out);
  return out;
}
