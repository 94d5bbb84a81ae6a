#include "tesk_wx/font_description.h"

#include "tesk_core/buffer.h"
#include "tesk_wx/wx_utf8_print.h"

void tesk_font_description(const wxFont& font, Buffer& out)
{
  out.clear();
  wx_utf8_buffer_print(font.GetNativeFontInfoDesc(), out);
}

int tesk_font_from_description(const char* description, wxFont& out)
{
  if (!description || !*description)
    return 0;
  wxString text = wxString::FromUTF8(description);
  wxFont described;
  if ((described.SetNativeFontInfo(text) && described.IsOk()) ||
      (described.SetNativeFontInfoUserDesc(text) && described.IsOk())) {
    out = described;
    return 1;
  }
  return 0;
}
