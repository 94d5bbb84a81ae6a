#pragma once
// The function-key bar: eight square buttons F1..F8, each with its key name and
// the server's two-line description ("bf<n>"). A click sends the key's command
// word ("f01".."f08"), as pressing the key does.

#include "client/panels/buttons/button_payloads.h"
#include "client/panels/buttons/fkey_description.h"
#include "client/panels/buttons/image_button.h"
#include "client/widgets/transparent_window.h"

class tesk_button_host;
class wxCommandEvent;

class tesk_fkey_button : public tesk_image_button
{
public:
  static constexpr int max_text = 400;    // characters of the server's description

  tesk_fkey_button(wxWindow* parent, int n, tesk_button_host* host);

  // Stores the text (null as empty, control characters as spaces) and the set-up
  // flag, builds the description lines and redraws.
  void setup(const char* text, int set_up);
  void clear() { setup(nullptr, 0); }
  void set_enable(int set_up);            // the set-up flag; redraws
  void set_host(tesk_button_host* host) { host_ = host; }
  void resize(int size_changed) override; // a new size: description and images anew
  void construct_formatted_display_string(const char* text);
  void redraw_bitmaps();
  // The press: while logged in the command word goes to the server unechoed; the
  // focus returns to the command line and the main output follows again.
  void clicked_handler(wxCommandEvent& event);

  int number() const { return n_; }
  const char* text() const { return text_; }
  const char* command_word() const { return word_; }
  const char* key_label() const { return label_; }
  const tesk_fkey_description& description() const { return description_; }
  int is_set_up() const { return set_up_; }

private:
  int n_;
  tesk_button_host* host_;
  char text_[max_text + 1] = "";
  char word_[8] = "";
  char label_[8] = "";
  tesk_fkey_description description_;
  int set_up_ = 0;

  wxDECLARE_EVENT_TABLE();
};

class tesk_fkey_manager : public tesk_transparent_window
{
public:
  tesk_fkey_manager(wxWindow* parent, tesk_button_host* host);

  // A "bf<n>" tag: keys 1..8 set or cleared, 9..12 ignored, other numbers logged.
  void setup_button(const char* tag, const char* data);
  void clear_buttons();
  void enable_buttons(int on);           // every key's set-up flag: on at log-in, off at disconnect
  void set_host(tesk_button_host* host);
  void change_theme() override;
  void show_handler(int shown) override;
  void resize() override;
  static int calc_min_xsize(int height);

  tesk_fkey_button* button(int i) const { return i >= 0 && i < tesk_fkey_count ? buttons_[i] : nullptr; }

private:
  tesk_fkey_button* buttons_[tesk_fkey_count];   // windows owned by the parent
};
