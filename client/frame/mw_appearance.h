#pragma once
// The main frame's fonts and themes: a change of the global font, of the button
// font or of the theme reaches every child here, and the zoom steps change the
// global font's size. The frame owns one and forwards its members of the same names.

class tesk_mw;

class tesk_mw_appearance
{
public:
  explicit tesk_mw_appearance(tesk_mw& frame);
  tesk_mw_appearance(const tesk_mw_appearance&) = delete;
  tesk_mw_appearance& operator=(const tesk_mw_appearance&) = delete;

  // global_font changed: the main output, the input line, the channel window, the
  // popups and the automap take it, and the settings store keeps it.
  void global_font_resync();
  // global_button_small_font changed: stored, then every panel with button text
  // re-measures and the hint and function-key buttons redraw.
  void button_font_resync();
  // Selects the configured themes; redraw_background 1 also repaints the backdrop.
  // Every themed panel redraws, then the frame is laid out and repainted.
  void global_change_theme(int redraw_background);
  // One point larger (no limit but the font's own).
  void zoom_in();
  // One point smaller while above the minimum; at the minimum nothing changes.
  void zoom_out();

private:
  void set_font_size(int size);

  tesk_mw& frame_;
};
