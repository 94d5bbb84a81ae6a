#pragma once
// The group's health: one row of name and bars per member, beside the main
// output (mode 1) or docked inside it with mirrored bars (mode 2). Its height
// follows the number of rows.

#include "client/panels/group/group_members.h"
#include "client/tags/tag_panels.h"
#include "client/widgets/embedded_window.h"

#include <functional>
#include <string>

class wxFocusEvent;
class wxMouseEvent;

class tesk_group_display : public tesk_embedded_window, public tesk_group_panel
{
public:
  static constexpr int dock_none = 0;
  static constexpr int dock_beside = 1;      // a child of the main frame (left column)
  static constexpr int dock_inside = 2;      // a child of the main output's text area

  // Hidden, 20 pixels wide, no members.
  tesk_group_display(wxWindow* parent, int id, const wxString& name);

  // The "group" payload: the new member list, shown while the group status setting
  // asks for it; hidden when the first line is rejected (the group broke up). The
  // list shown already, shown as the setting asks, changes nothing.
  void update(const char* data) override;
  // Called after every update (the frame keeps its docking current).
  void set_changed_hook(std::function<void()> hook) { changed_ = std::move(hook); }
  // Hides the panel and forgets the members (a disconnect).
  void reset();
  // The height the rows need, capped to the parent's client height.
  int get_ysize() const;
  // Applies get_ysize(): in the bottom-left layout the bottom edge stays, else the
  // top. 1 when the height changed.
  int reposition_window();
  // Measures the rows anew, repositions and repaints.
  void change_button_font();
  // Takes the theme's panel frame colour; repaints.
  void change_theme();
  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;

  int member_count() const { return members_.count(); }
  const tesk_group_members& members() const { return members_; }
  const tesk_group_rows& rows() const { return rows_; }
  // The tooltip for the pointer at height y; empty for none.
  wxString tooltip_at(int y) const;

  int dock_mode = dock_none;                 // set by the frame with the layout

private:
  void mouse_event_handler(wxMouseEvent& event);
  void OnFocusGot(wxFocusEvent& event);

  tesk_group_members members_;
  tesk_group_rows rows_;
  tesk_color frame_colour_;
  std::function<void()> changed_;
  const hpbar_display_data* tip_member_ = nullptr;   // whose tooltip is set now
  std::string shown_payload_;                         // the payload of the members shown

  wxDECLARE_EVENT_TABLE();
};
