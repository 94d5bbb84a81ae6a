#pragma once
// The tabbed chat window above the main output: a "(all)" tab and one tab per
// channel the server diverts chat to, on two pages, each channel with its own
// text display. Not a window itself: a rectangle on the frame that places them.

#include "client/panels/channel/channel_display.h"
#include "client/panels/channel/channel_list.h"
#include "client/panels/channel/channel_tabs.h"
#include "client/tags/tag_panels.h"
#include "client/widgets/transparent_window.h"

#include <functional>
#include <map>

class tesk_font;

class tesk_channel_window : public tesk_transparent_window,
                            public tesk_channel_panel,
                            private tesk_channel_click_target
{
public:
  static constexpr const char* measure_text = "123456789012345678";

  // Makes the paging button, the "(no channel)" tab and its display; nothing is shown.
  explicit tesk_channel_window(wxWindow* parent);
  ~tesk_channel_window() override;

  // tesk_channel_panel: "chdiv", "chudiv" and the text between them.
  void display_socket_data(const char* text, int length) override;
  void set_divert_channel(const char* name) override;
  void clear_divert_channel() override;

  // The server's stream ended (a lost connection): every channel's display forgets a
  // sequence it cut off and ends a line it left unfinished.
  void end_server_stream();

  // Each complete line of a channel's own display (not the combined tab), with its name.
  std::function<void(const char* channel, const char* line)> on_line;

  void show_handler(int shown) override;
  void resize() override;
  void change_theme() override;               // every tab and square redrawn
  void change_button_font() { resize(); }
  void change_font(tesk_font* font);          // every display, the placeholder's too

  // The named channel becomes current (and read); 0 if none on this page.
  int switch_tab(const char* name);
  void do_page_flip();
  // Every channel gone ("//chanclear", "C&lear Scrollback"); the page stays.
  void clear();

  // Around each batch of server text: displays with new text refresh once.
  void clear_all_displays_changed_flag();
  void update_all_displays_changed_flag();
  // The current channel's display (the placeholder's with none).
  int current_channel_scrolling_enabled();
  void set_current_channel_scrolling(int on);
  void clear_mouse_selection();

  const tesk_channel_list& channels() const { return list_; }
  tesk_channel_display* display_of(const char* name);
  tesk_channel_button* tab_of(const char* name);
  tesk_ansi_display* current_display();
  tesk_channel_button* placeholder_tab() const { return placeholder_tab_; }
  tesk_ansi_display* placeholder_display() const { return placeholder_display_; }
  tesk_channel_paging_button* paging_button() const { return paging_; }
  const tesk_channel_geometry& geometry() const { return geometry_; }

private:
  struct channel_widgets
  {
    tesk_channel_button* tab = nullptr;
    tesk_channel_display* display = nullptr;
  };

  void tab_clicked(int channel_id) override;
  void square_clicked(int channel_id) override;
  void paging_clicked() override;

  tesk_channel_entry* create_channel(const char* name, int combined);
  void make_widgets(const tesk_channel_entry& entry);
  channel_widgets* widgets_of(const tesk_channel_entry* entry);
  tesk_channel_entry* entry_by_id(int id);
  void mark_unread(const tesk_channel_entry* entry);
  void destroy_widgets();

  tesk_channel_list list_;
  std::map<int, channel_widgets> widgets_;     // by channel id; windows are children of the parent
  tesk_channel_paging_button* paging_;
  tesk_channel_button* placeholder_tab_;
  tesk_channel_display* placeholder_display_;
  tesk_channel_geometry geometry_;
};
