#pragma once
// The server's named popup windows: defined by "window_create", filled through
// the text routing, toggled by their bar buttons, menu items and Ctrl+1..0,
// their places and sizes remembered per name in the character's settings.
// A rectangle in the button bar where the buttons of bar popups sit.

#include "client/panels/popups/popup_button.h"
#include "client/panels/popups/popup_definition.h"
#include "client/panels/popups/popup_menu.h"
#include "client/panels/popups/popup_window.h"
#include "client/tags/tag_panels.h"
#include "client/widgets/transparent_window.h"

#include <memory>
#include <vector>

// What the popups need of the frame.
class tesk_popup_host
{
public:
  virtual ~tesk_popup_host() = default;
  // A line whose text the server set ("rvlwindow ...", a refresh command): sent
  // without echo and never run as a client command.
  virtual void popup_send_command(const char* line) = 0;
  // A popup's display is about to be destroyed: it must stop being written to.
  virtual void popup_display_closing(tesk_output_sink* display) = 0;
};

class tesk_popup_manager : public tesk_transparent_window,
                           public tesk_popup_panel,
                           private tesk_popup_button_target,
                           private tesk_popup_controller
{
public:
  static constexpr int max_popups = 32;        // further definitions are refused (logged)
  static constexpr int bar_height = 46;

  struct popup
  {
    std::string name;
    tesk_popup_button* button = nullptr;   // child of the frame
    tesk_popup_window* window = nullptr;   // top-level, child of the frame
    int menu_id = 0;                       // 0: no menu item (more than 16 popups)
    int menuonly = 0;
  };

  tesk_popup_manager(wxWindow* parent, tesk_popup_host& host);
  ~tesk_popup_manager() override;

  // tesk_popup_panel
  void create_window(const char* data) override;
  tesk_output_sink* find_display(const char* name) override;

  tesk_popup_window* find_window(const char* name);
  // The k-th popup from 1: bar popups newest first, then menu-only ones; else nothing.
  void toggle_window(int k);
  // Shows a hidden popup (telling the server and asking for its contents) or hides a shown one.
  void toggle_state(popup& p);
  // A "&Popups" menu choice: a popup's item or the reset item; 0 for an unknown id.
  int menu_choice(int id);
  // Positions saved, every popup destroyed, the menu back to "Not Connected".
  void clear();
  // Each window's place and outer size into its stored record.
  void save_positions();
  // Every window to (48, 48) at its text size; the stored places forgotten.
  void reset_positions();

  void show_handler(int shown) override;
  void resize() override;
  void change_theme() override;
  void change_button_font() { change_theme(); }
  void change_font(tesk_font* font);

  // The usable screen (positions and sizes are kept on it).
  void set_screen_size(int width, int height);

  // Bar popups (newest first), then menu-only popups (newest first).
  std::vector<popup*> ordered();
  popup* find(const char* name);
  const tesk_popup_menu_model& menu() const { return menu_; }
  int count() const { return (int)popups_.size(); }

private:
  void popup_button_pressed(tesk_popup_button* button) override;
  void popup_close_requested(tesk_popup_window* window) override;
  void close_window(popup& p);
  void send(const char* word, const std::string& name);
  void destroy(popup& p);

  tesk_popup_host& host_;
  std::vector<std::unique_ptr<popup>> popups_;   // in the order defined
  tesk_popup_menu_model menu_;
  int screen_width_ = 1280;
  int screen_height_ = 800;
};
