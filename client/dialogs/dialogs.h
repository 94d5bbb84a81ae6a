#pragma once
// The five confirmation dialogs: created hidden with the main frame, shown
// modelessly over it, hidden by any button or the close box. Their texts and
// button actions are in dialog_decisions.h.

#include "client/dialogs/dialog_decisions.h"

#include <wx/dialog.h>

class tesk_confirm_dialog : public wxDialog
{
public:
  // parent is the main frame; host carries out the buttons.
  tesk_confirm_dialog(wxWindow* parent, int dialog, tesk_dialog_host& host);

  int dialog_kind() const { return dialog_; }

private:
  void button_handler(wxCommandEvent& event);

  int dialog_;
  tesk_dialog_host& host_;
};

class tesk_pgm_exit_dialog : public tesk_confirm_dialog
{
public:
  tesk_pgm_exit_dialog(wxWindow* parent, tesk_dialog_host& host)
    : tesk_confirm_dialog(parent, TESK_DIALOG_PGM_EXIT, host) {}
};

class tesk_save_quit_dialog : public tesk_confirm_dialog
{
public:
  tesk_save_quit_dialog(wxWindow* parent, tesk_dialog_host& host)
    : tesk_confirm_dialog(parent, TESK_DIALOG_SAVE_QUIT, host) {}
};

class tesk_disconnect_dialog : public tesk_confirm_dialog
{
public:
  tesk_disconnect_dialog(wxWindow* parent, tesk_dialog_host& host)
    : tesk_confirm_dialog(parent, TESK_DIALOG_DISCONNECT, host) {}
};

class tesk_newbie_disconnect_dialog : public tesk_confirm_dialog
{
public:
  tesk_newbie_disconnect_dialog(wxWindow* parent, tesk_dialog_host& host)
    : tesk_confirm_dialog(parent, TESK_DIALOG_NEWBIE_DISCONNECT, host) {}
};

class tesk_newbie_quit_dialog : public tesk_confirm_dialog
{
public:
  tesk_newbie_quit_dialog(wxWindow* parent, tesk_dialog_host& host)
    : tesk_confirm_dialog(parent, TESK_DIALOG_NEWBIE_QUIT, host) {}
};

// The five dialogs of a frame, made hidden together.
class tesk_dialog_set
{
public:
  tesk_dialog_set(wxWindow* frame, tesk_dialog_host& host);

  // The dialog of a kind, or null.
  tesk_confirm_dialog* dialog(int kind) const;
  // Centres the dialog on the frame (hiding it first if shown) and shows it modelessly.
  void raise_dialog(int kind);

private:
  wxWindow* frame_;
  tesk_confirm_dialog* dialogs_[tesk_dialog_count];   // owned by the frame's window tree
};
