#include "client/plain_input.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <string>

tesk_plain_input::tesk_plain_input(wxWindow* parent, std::function<void(const char*, int)> on_line)
  : wxPanel(parent, wxID_ANY), on_line_(std::move(on_line))
{
  wxFont mono(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE).FaceName("DejaVu Sans Mono"));
  input_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  hidden_input_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxTE_PROCESS_ENTER | wxTE_PASSWORD);
  input_->SetFont(mono);
  hidden_input_->Hide();

  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(input_, 1, wxEXPAND);
  column->Add(hidden_input_, 1, wxEXPAND);
  SetSizer(column);

  input_->Bind(wxEVT_TEXT_ENTER, &tesk_plain_input::enter_pressed, this);
  hidden_input_->Bind(wxEVT_TEXT_ENTER, &tesk_plain_input::enter_pressed, this);
}

void tesk_plain_input::set_hidden_input(int on)
{
  hidden_ = on ? 1 : 0;
  input_->Show(!hidden_);
  hidden_input_->Show(hidden_);
  Layout();
  focus_input();
}

void tesk_plain_input::focus_input()
{
  (hidden_ ? hidden_input_ : input_)->SetFocus();
}

void tesk_plain_input::enter_pressed(wxCommandEvent&)
{
  wxTextCtrl* field = hidden_ ? hidden_input_ : input_;
  std::string line = field->GetValue().ToStdString(wxConvUTF8);
  field->Clear();
  if (on_line_)
    on_line_(line.c_str(), hidden_);
}
