#pragma once
// Where server text goes: the main output, a popup display chosen by the
// "divert" and "append" tags, or the channel window while channel diversion is
// on. The current display is never left naming a popup that is gone.

class tesk_output_sink;
class tesk_channel_panel;

class tesk_output_routing
{
public:
  explicit tesk_output_routing(tesk_output_sink& main_output);
  tesk_output_routing(const tesk_output_routing&) = delete;
  tesk_output_routing& operator=(const tesk_output_routing&) = delete;

  // The channel window that receives diverted chat (null: chat stays in the main output).
  void set_channel_panel(tesk_channel_panel* channel);

  // A run of server text. channel_window and channel_dupe are the settings of
  // that name: with both the window on and duplication off, diverted chat is
  // not also shown in the main output.
  void display_socket_data(const char* text, int length, int channel_window, int channel_dupe);

  // "divert": popup (null when no popup has the name) becomes current, its
  // updates suspended and its old contents dropped; an unknown name tells the
  // player in the main output. 1 when a popup became current.
  int divert(tesk_output_sink* popup);
  // "append": like divert, keeping the popup's contents and updates.
  int append(tesk_output_sink* popup);
  // "undivert": shows the popup's new contents where its view was and returns to the main output.
  void undivert();
  // "unappend": shows the popup's newest text and returns to the main output.
  void unappend();
  // A popup display is being destroyed: if it is current, the main output is.
  void forget_display(tesk_output_sink* display);

  // "chdiv" / "chudiv": chat for the named channel, and back.
  void channel_divert(const char* name);
  void channel_undivert();

  tesk_output_sink& main_output() { return main_; }
  tesk_output_sink& current_output() { return *current_; }
  int channel_diversion() const { return channel_diversion_; }
  int diverted() const { return current_ != &main_; }

private:
  void leave_popup();
  void apologise();

  tesk_output_sink& main_;
  tesk_output_sink* current_;
  tesk_channel_panel* channel_ = nullptr;
  int current_suspended_ = 0;       // current popup's updates were suspended by "divert"
  int channel_diversion_ = 0;
  int undivert_position_ = 0;       // the popup's view when "undivert" came
};
