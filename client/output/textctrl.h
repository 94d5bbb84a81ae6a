#pragma once
// The scrolling, selectable text window behind every text output. All of its behaviour
// is in tesk_text_view; this window feeds it the toolkit's mouse, focus, paint and
// animation events and carries out its requests (repaint, mouse capture, clipboard,
// browser).

#include "client/output/text_view.h"
#include "client/widgets/embedded_window.h"
#include "client/widgets/frame_hooks.h"

class tesk_textctrl : public tesk_embedded_window, private tesk_text_view_host
{
public:
  tesk_textctrl(wxWindow* parent, int id, const wxString& name, const wxPoint& pos, const wxSize& size,
                long style);
  ~tesk_textctrl() override;

  tesk_text_view view;                                   // the text and all its state

  void set_display_font(tesk_font* font) { view.set_display_font(font); }   // metrics and re-wrap
  void resize(int size_changed) override;                // re-wraps on a width change
  void repaint_dc(tesk_bitmap& bitmap) override;
  int animation_callback(int elapsed_ms) override;       // flashes and drag auto-scroll

  void OnFocusGot(wxFocusEvent& event);
  void mouse_event_handler(wxMouseEvent& event);
  void mouse_capture_lost_handler(wxMouseCaptureLostEvent& event);

private:
  void view_repaint() override;
  void view_start_animation() override;
  void view_capture_mouse(int capture) override;
  void view_copy_text(const std::string& text) override;
  void view_open_url(const char* url) override;

  wxDECLARE_EVENT_TABLE();
};
