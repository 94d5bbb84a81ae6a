#pragma once
// A text display that server text can be routed to: the main output or a popup
// window's display. The routing and the diversion tags use only this.

class tesk_output_sink
{
public:
  virtual ~tesk_output_sink() = default;

  // Appends length bytes of server text (ANSI sequences included, no NUL needed).
  virtual void write_text(const char* text, int length) = 0;
  // Shows what was written since the last refresh.
  virtual void refresh() = 0;
  // Stops showing new text until resume_updates (a popup being refilled).
  virtual void suspend_updates() = 0;
  virtual void resume_updates() = 0;
  // Drops everything written so far.
  virtual void clear_scrollback() = 0;
  // The first line shown; fixes the view there with following new text off.
  virtual int scroll_position() = 0;
  virtual void disable_and_set_scroll_position(int position) = 0;
  // Shows the newest text.
  virtual void scroll_to_bottom() = 0;
  // Back to the default colours and attributes.
  virtual void reset_colors() = 0;
  // A colour flash with the arguments after the event word "colorflash".
  virtual void parse_colorflash(const char* arguments) = 0;
};
