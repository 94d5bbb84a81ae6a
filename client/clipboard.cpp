#include "client/clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

int set_clipboard_data(const wxString& text)
{
  if (!wxTheClipboard->Open())
    return 0;
  int ok = wxTheClipboard->SetData(new wxTextDataObject(text)) ? 1 : 0;
  wxTheClipboard->Close();
#ifdef __WXGTK__
  wxTheClipboard->UsePrimarySelection(true);
  if (wxTheClipboard->Open()) {
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }
  wxTheClipboard->UsePrimarySelection(false);
#endif
  return ok;
}
