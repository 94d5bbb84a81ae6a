#include "client/dialogs/dialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int border = 10;

}  // namespace

tesk_confirm_dialog::tesk_confirm_dialog(wxWindow* parent, int dialog, tesk_dialog_host& host)
  : wxDialog(parent, wxID_ANY, tesk_dialog_texts_for(dialog)->title), dialog_(dialog), host_(host)
{
  const tesk_dialog_texts* t = tesk_dialog_texts_for(dialog);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, t->text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
              0, wxALL | wxALIGN_CENTER, border);
  wxStdDialogButtonSizer* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK, t->ok_label));
  if (t->no_label)
    buttons->AddButton(new wxButton(this, wxID_NO, t->no_label));
  buttons->AddButton(new wxButton(this, wxID_CANCEL, "&Cancel"));
  buttons->Realize();
  column->Add(buttons, 0, wxALIGN_CENTER | (t->border_buttons ? wxALL : 0), t->border_buttons ? border : 0);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, &tesk_confirm_dialog::button_handler, this, wxID_OK);
  Bind(wxEVT_BUTTON, &tesk_confirm_dialog::button_handler, this, wxID_NO);
  Hide();
}

void tesk_confirm_dialog::button_handler(wxCommandEvent& event)
{
  // Hidden first: a quit ends the program, and a log-off may close the connection.
  Hide();
  tesk_dialog_press(dialog_, event.GetId(), host_);
}

tesk_dialog_set::tesk_dialog_set(wxWindow* frame, tesk_dialog_host& host) : frame_(frame)
{
  dialogs_[0] = new tesk_pgm_exit_dialog(frame, host);
  dialogs_[1] = new tesk_save_quit_dialog(frame, host);
  dialogs_[2] = new tesk_disconnect_dialog(frame, host);
  dialogs_[3] = new tesk_newbie_disconnect_dialog(frame, host);
  dialogs_[4] = new tesk_newbie_quit_dialog(frame, host);
}

tesk_confirm_dialog* tesk_dialog_set::dialog(int kind) const
{
  return kind >= 1 && kind <= tesk_dialog_count ? dialogs_[kind - 1] : nullptr;
}

void tesk_dialog_set::raise_dialog(int kind)
{
  tesk_confirm_dialog* d = dialog(kind);
  if (!d)
    return;
  wxRect f = frame_->GetRect();
  wxSize size = d->GetSize();
  int x = 0, y = 0;
  tesk_dialog_centre(f.x, f.y, f.width, f.height, size.x, size.y, &x, &y);
  if (d->IsShown())
    d->Hide();
  d->Move(x, y);
  d->Show();
}
