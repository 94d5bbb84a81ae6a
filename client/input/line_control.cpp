#include "client/input/line_control.h"

#include <wx/textctrl.h>

namespace {

const wxColour grey(tesk_line_control::field_grey, tesk_line_control::field_grey,
                    tesk_line_control::field_grey);
const wxColour white(tesk_line_control::text_white, tesk_line_control::text_white,
                     tesk_line_control::text_white);

int clamp(int position, int length)
{
  return position < 0 ? 0 : (position > length ? length : position);
}

}  // namespace

tesk_line_control::tesk_line_control(wxWindow* parent, const wxString& name)
{
  visible_ = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_RICH2 | wxTE_PROCESS_ENTER | wxTE_NOHIDESEL |
                                wxBORDER_NONE,
                            wxDefaultValidator, name);
  hidden_ = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_PASSWORD | wxTE_PROCESS_ENTER | wxBORDER_NONE, wxDefaultValidator,
                           name + " (hidden)");
  hidden_->Hide();
  apply_colors();
  // The password field selects on clicks, drags and its menu's Select All by
  // itself; whatever it selected is dropped right after, and at every idle.
  const wxEventTypeTag<wxMouseEvent> mouse_events[] = {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK,
                                                      wxEVT_MOTION, wxEVT_RIGHT_UP, wxEVT_MIDDLE_UP};
  for (const wxEventTypeTag<wxMouseEvent>& type : mouse_events)
    hidden_->Bind(type, [this](wxMouseEvent& event) {
      event.Skip();
      hidden_->CallAfter([this] { drop_hidden_selection(); });
    });
  hidden_->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
    drop_hidden_selection();
    event.Skip();
  });
}

void tesk_line_control::drop_hidden_selection()
{
  long from = 0;
  long to = 0;
  hidden_->GetSelection(&from, &to);
  if (from != to)
    hidden_->SetSelection(to, to);
}

void tesk_line_control::place(int x, int y, int width, int height)
{
  visible_->SetSize(x, y, width, height);
  hidden_->SetSize(x, y, width, height);
}

void tesk_line_control::set_font(const wxFont& font)
{
  apply_colors();
  visible_->SetFont(font);
  // The password field only shows dots; it takes a plain font of the same size, as the
  // main font given to the entry made each drawing of its dots cost tens of megabytes.
  hidden_->SetFont(wxFont(wxFontInfo(font.GetPointSize()).FaceName(font.GetFaceName())));
  apply_colors();
}

void tesk_line_control::apply_colors()
{
  visible_->SetBackgroundColour(grey);
  visible_->SetForegroundColour(white);
  visible_->SetDefaultStyle(wxTextAttr(white, grey, visible_->GetFont()));
  // Even the password field's placeholder dots are grey on grey.
  hidden_->SetBackgroundColour(grey);
  hidden_->SetForegroundColour(grey);
}

std::wstring tesk_line_control::value() const
{
  return active()->GetValue().ToStdWstring();
}

int tesk_line_control::length() const
{
  return (int)active()->GetLastPosition();
}

int tesk_line_control::insertion_point() const
{
  return (int)active()->GetInsertionPoint();
}

void tesk_line_control::set_insertion_point(int position)
{
  wxTextCtrl* control = active();
  long at = clamp(position, length());
  control->SetSelection(at, at);
  control->SetInsertionPoint(at);
}

void tesk_line_control::get_selection(int* from, int* to) const
{
  if (hidden_shown_)
    const_cast<tesk_line_control*>(this)->drop_hidden_selection();
  long start = 0;
  long end = 0;
  active()->GetSelection(&start, &end);
  *from = (int)start;
  *to = (int)end;
}

void tesk_line_control::select(int from, int to)
{
  int size = length();
  // The toolkit puts the cursor at the first end it is given.
  active()->SetSelection(clamp(to, size), clamp(from, size));
}

void tesk_line_control::write(const std::wstring& text)
{
  wxTextCtrl* control = active();
  long from = 0;
  long to = 0;
  control->GetSelection(&from, &to);
  if (from != to) {
    control->Remove(from, to);
    control->SetInsertionPoint(from);
  }
  control->WriteText(wxString(text));
}

void tesk_line_control::clear()
{
  active()->Clear();
}

void tesk_line_control::set_hidden(int hidden)
{
  hidden = hidden ? 1 : 0;
  if (hidden == hidden_shown_) {
    apply_colors();
    return;
  }
  int had_focus = active()->HasFocus();
  if (hidden) {
    // What was typed in the clear moves over; it is hidden from now on.
    hidden_->ChangeValue(visible_->GetValue());
    hidden_->SetInsertionPointEnd();
    visible_->Clear();
  } else {
    // Hidden text never comes back into view.
    hidden_->Clear();
  }
  hidden_shown_ = hidden;
  visible_->Show(!hidden);
  hidden_->Show(hidden != 0);
  apply_colors();
  if (had_focus)
    active()->SetFocus();
}
