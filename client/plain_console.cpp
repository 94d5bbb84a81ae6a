#include "client/plain_console.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>

tesk_plain_console::tesk_plain_console(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
  wxFont mono(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono"));
  output_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
  output_->SetBackgroundColour(*wxBLACK);
  output_->SetForegroundColour(wxColour(220, 220, 220));
  output_->SetFont(mono);

  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(output_, 1, wxEXPAND);
  SetSizer(column);
}

void tesk_plain_console::write(const char* text)
{
  if (text)
    write(text, (int)strlen(text));
}

void tesk_plain_console::write(const char* text, int length)
{
  std::string shown;
  shown.reserve(length);
  for (int i = 0; i < length; i++) {
    unsigned char c = (unsigned char)text[i];
    if (in_escape_) {
      // A colour sequence ends at its final letter.
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        in_escape_ = 0;
      continue;
    }
    if (c == 27) {
      in_escape_ = 1;
      continue;
    }
    if (c == '\r' || (c < 32 && c != '\n' && c != '\t'))
      continue;
    shown += (char)c;
  }
  if (shown.empty())
    return;
  // The server sends ASCII; anything that is not valid UTF-8 is shown byte for byte.
  wxString converted = wxString::FromUTF8(shown.c_str());
  if (converted.empty())
    converted = wxString(shown.c_str(), wxConvISO8859_1);
  output_->AppendText(converted);
}

void tesk_plain_console::clear()
{
  output_->Clear();
  in_escape_ = 0;
}

wxString tesk_plain_console::output_text() const
{
  return output_->GetValue();
}
