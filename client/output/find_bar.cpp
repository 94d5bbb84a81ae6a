#include "client/output/find_bar.h"

#include "client/output/ansi_output.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int field_width = 220;
constexpr int gap = 4;

}  // namespace

tesk_find_bar::tesk_find_bar(wxWindow* parent, tesk_ansi_output& output)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "findBar"), output_(output)
{
  // The pane around is black: the bar takes the desktop's own colours to read as a control.
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* label = new wxStaticText(this, wxID_ANY, "Find:");
  field_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(field_width, -1), wxTE_PROCESS_ENTER,
                          wxDefaultValidator, "findText");
  field_->SetMaxLength(tesk_text_search::max_pattern_bytes);
  auto* previous = new wxButton(this, wxID_ANY, "&Previous", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "findPrevious");
  auto* next = new wxButton(this, wxID_ANY, "&Next", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "findNext");
  case_ = new wxCheckBox(this, wxID_ANY, "Match &case", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                         "findMatchCase");
  status_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "findStatus");
  auto* close_button = new wxButton(this, wxID_ANY, "Close", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT,
                                    wxDefaultValidator, "findClose");
  previous->SetToolTip("Previous (older) match: Return");
  next->SetToolTip("Next (newer) match: Shift+Return");
  close_button->SetToolTip("Close the find bar: Escape");
  row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, gap);
  row->Add(field_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
  row->Add(previous, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
  row->Add(next, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
  row->Add(case_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
  row->Add(status_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
  row->Add(close_button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
  SetSizerAndFit(row);

  field_->Bind(wxEVT_TEXT, &tesk_find_bar::text_changed, this);
  field_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { find(wxGetKeyState(WXK_SHIFT) ? 1 : 0); });
  field_->Bind(wxEVT_KEY_DOWN, &tesk_find_bar::key_down, this);
  previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { find(0); });
  next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { find(1); });
  case_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    apply_pattern();
    find(0);
  });
  close_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { close(); });
}

void tesk_find_bar::start(const char* text)
{
  if (text && *text) {
    field_->ChangeValue(text);
    apply_pattern();
    find(0);
  } else {
    apply_pattern();
  }
  field_->SetFocus();
  field_->SelectAll();
}

void tesk_find_bar::apply_pattern()
{
  output_.view().set_search(field_->GetValue().ToAscii().data(), case_->GetValue() ? 1 : 0);
}

int tesk_find_bar::find(int forward)
{
  if (!output_.view().search().active()) {
    show_status("");
    return 0;
  }
  int found = output_.find(forward);
  show_status(found ? "Found" : "Not found");
  return found;
}

void tesk_find_bar::text_changed(wxCommandEvent&)
{
  // Each change starts again from what is on screen.
  apply_pattern();
  find(0);
}

void tesk_find_bar::key_down(wxKeyEvent& event)
{
  if (event.GetKeyCode() == WXK_ESCAPE) {
    close();
    return;
  }
  event.Skip();
}

void tesk_find_bar::close()
{
  output_.view().set_search("", 0);
  show_status("");
  if (on_close)
    on_close();
}

void tesk_find_bar::show_status(const char* text)
{
  status_text_ = text;
  status_->SetLabel(text);
}

const char* tesk_find_bar::status() const
{
  return status_text_;
}
