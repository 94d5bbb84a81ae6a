#include "client/plain_console.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>

tesk_plain_console::tesk_plain_console(wxWindow* parent, std::function<void(const char*, int)> on_line)
  : wxPanel(parent, wxID_ANY), on_line_(std::move(on_line))
{
  wxFont mono(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono"));
  output_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
  output_->SetBackgroundColour(*wxBLACK);
  output_->SetForegroundColour(wxColour(220, 220, 220));
  output_->SetFont(mono);
  input_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  hidden_input_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxTE_PROCESS_ENTER | wxTE_PASSWORD);
  input_->SetFont(mono);
  hidden_input_->Hide();

  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(output_, 1, wxEXPAND);
  column->Add(input_, 0, wxEXPAND);
  column->Add(hidden_input_, 0, wxEXPAND);
  SetSizer(column);

  input_->Bind(wxEVT_TEXT_ENTER, &tesk_plain_console::enter_pressed, this);
  hidden_input_->Bind(wxEVT_TEXT_ENTER, &tesk_plain_console::enter_pressed, this);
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

void tesk_plain_console::set_hidden_input(int on)
{
  hidden_ = on ? 1 : 0;
  input_->Show(!hidden_);
  hidden_input_->Show(hidden_);
  Layout();
  focus_input();
}

void tesk_plain_console::focus_input()
{
  (hidden_ ? hidden_input_ : input_)->SetFocus();
}

wxString tesk_plain_console::output_text() const
{
  return output_->GetValue();
}

void tesk_plain_console::enter_pressed(wxCommandEvent&)
{
  wxTextCtrl* field = hidden_ ? hidden_input_ : input_;
  std::string line = field->GetValue().ToStdString(wxConvUTF8);
  field->Clear();
  if (on_line_)
    on_line_(line.c_str(), hidden_);
}
