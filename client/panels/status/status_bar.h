#pragma once
// The strip at the bottom of the main window: condition icons, the sky, the time
// of day, the average ping time and a padlock while the main output is frozen.

#include "client/panels/status/sky_bar.h"
#include "client/panels/status/status_bar_drawing.h"
#include "client/panels/status/status_display_base.h"
#include "client/tags/tag_panels.h"

class wxMouseEvent;

// The main output's following state, as the padlock shows and ends it.
class tesk_scroll_lock
{
public:
  virtual ~tesk_scroll_lock() = default;
  virtual int scrolling_enabled() = 0;      // 0 while the view is frozen
  virtual void enable_scrolling() = 0;      // follow new text again
};

class tesk_status_bar : public tesk_status_display_base, public tesk_status_bar_panel
{
public:
  // Hidden, 20 x 20, all sides bordered, with its sky bar as a child.
  tesk_status_bar(wxWindow* parent, int id, const wxString& name);

  // Where the frozen state comes from (null: never frozen); not owned.
  void set_scroll_lock(tesk_scroll_lock* lock) { scroll_lock_ = lock; }

  // tesk_status_bar_panel
  void update_sky_display(const char* data) override;
  void update_icon_display(const char* data) override;
  void record_ping_time(int milliseconds) override { pings_.record(milliseconds); }
  void repaint_bar() override { refresh_changes(); }
  void show_panel(int shown) override { Show(shown != 0); }
  void show_sky_bar(int shown) override { sky_bar_->Show(shown != 0); }

  // Forgets pings, time and icons, hides the bar and shows the sky by its setting.
  void reset();
  void resize(int size_changed) override;
  void repaint_dc(tesk_bitmap& bitmap) override;

  tesk_sky_bar* sky_bar() { return sky_bar_; }
  const tesk_ping_average& pings() const { return pings_; }
  const char* time_text() const { return time_text_; }
  int icon(int i) const { return i >= 0 && i < tesk_icon_count ? icons_[i] : 0; }
  const tesk_status_bar_layout& layout() const { return layout_; }
  // What the bar shows now, frozen state included.
  tesk_status_bar_view view();

  // Asks for a paint of the areas whose picture changed since the last request only.
  void refresh_changes();

private:
  void mouse_event_handler(wxMouseEvent& event);
  void repaint_all();                 // the whole bar, and remembers what it shows
  void remember(const tesk_status_bar_view& v);

  tesk_sky_bar* sky_bar_;
  tesk_scroll_lock* scroll_lock_ = nullptr;
  tesk_ping_average pings_;
  char time_text_[tesk_time_text_capacity] = {};
  int icons_[tesk_icon_count] = {};
  tesk_status_bar_layout layout_;
  const char* tip_shown_ = nullptr;   // the tooltip set last, to set it only on a change
  tesk_status_bar_view asked_;        // what the paints asked for so far show
  char asked_time_[tesk_time_text_capacity] = {};

  wxDECLARE_EVENT_TABLE();
};
