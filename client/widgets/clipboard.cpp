#include "client/widgets/clipboard.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_wx/wx_utf8_print.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>

int set_clipboard_data(const wxString& text)
{
  wxLogNull quiet;
  wxString ascii = wx_utf8_buffer_print(text);
  if (!wxTheClipboard->Open()) {
    tesk_log(TESK_LOG_ERROR, "Error in set_clipboard_data(), unable to open clipboard.\n");
    return 0;
  }
  int stored = wxTheClipboard->SetData(new wxTextDataObject(ascii)) ? 1 : 0;
  wxTheClipboard->Close();
#ifdef __WXGTK__
  wxTheClipboard->UsePrimarySelection(true);
  if (wxTheClipboard->Open()) {
    wxTheClipboard->SetData(new wxTextDataObject(ascii));
    wxTheClipboard->Close();
  }
  wxTheClipboard->UsePrimarySelection(false);
#endif
  return stored;
}

int get_clipboard_data(wxString& text)
{
  wxLogNull quiet;
  if (!wxTheClipboard->Open()) {
    tesk_log(TESK_LOG_ERROR, "Error in get_clipboard_data(), unable to open clipboard.\n");
    return 0;
  }
  if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && !wxTheClipboard->IsSupported(wxDF_TEXT)) {
    wxTheClipboard->Close();
    return 0;
  }
  wxTextDataObject data;
  int got = wxTheClipboard->GetData(data) ? 1 : 0;
  wxTheClipboard->Close();
  if (!got)
    return 0;
  text = wx_utf8_buffer_print(data.GetText());
  return 1;
}
