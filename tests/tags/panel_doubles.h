#pragma once
// Test doubles of the popup and channel panels for the tag dispatcher: they keep
// what they are given (text in tesk_kept_text) so the tests can read it back.

#include "support/kept_text.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Popups defined by the server, each with its text kept. The first line of a
// definition (which must end in a line feed) names it; a name is defined once.
class tesk_popup_records : public tesk_popup_panel
{
public:
  struct popup
  {
    std::string name;
    std::string definition;    // the whole "window_create" payload
    tesk_kept_text display;
    int shown = 0;             // flipped by toggle_window
  };

  void create_window(const char* data) override;
  tesk_output_sink* find_display(const char* name) override;
  // Called with each display just before it is destroyed by clear().
  void set_display_closing(std::function<void(tesk_output_sink*)> closing) { closing_ = std::move(closing); }
  // Destroys every popup (a disconnect).
  void clear();
  popup* find(const char* name);
  // Shows or hides the k-th popup, counting from 1 with the newest first; nothing
  // when k is 0, negative or beyond the last.
  void toggle_window(int k);
  // The font size every popup display is to use (0 or less: unchanged).
  void change_font_size(int points);

  int font_size = 0;           // of the last font given, 0 before

  std::vector<std::unique_ptr<popup>> popups;   // in the order defined

private:
  std::function<void(tesk_output_sink*)> closing_;
};

class tesk_channel_record : public tesk_channel_panel
{
public:
  static constexpr size_t max_kept_bytes = 1 << 20;   // per channel

  void display_socket_data(const char* text, int length) override;
  void set_divert_channel(const char* name) override { divert_channel = name ? name : ""; diverting = 1; }
  void clear_divert_channel() override { divert_channel.clear(); diverting = 0; }
  void clear() { channels.clear(); clear_divert_channel(); }
  // Every channel's text gone ("//chanclear"); a diversion under way goes on.
  void clear_text()
  {
    for (auto& channel : channels)
      channel.second.clear();
  }
  // The current channel's selection and its following of the newest text.
  void clear_mouse_selection() { selection_clears++; }
  void set_current_channel_scrolling(int on) { current_scrolling = on ? 1 : 0; }
  int current_channel_scrolling_enabled() const { return current_scrolling; }

  std::string divert_channel;
  int diverting = 0;
  std::map<std::string, std::string> channels;   // channel name -> its text
  int dropped_bytes = 0;                         // text with no channel named
  int selection_clears = 0;
  int current_scrolling = 1;
};

namespace panel_doubles_detail {

inline void append_bounded(std::string& kept, const char* text, int length, size_t limit)
{
  if (!text || length <= 0)
    return;
  kept.append(text, (size_t)length);
  if (kept.size() > limit)
    kept.erase(0, kept.size() - limit);
}

}  // namespace panel_doubles_detail

inline void tesk_popup_records::create_window(const char* data)
{
  if (!data)
    return;
  const char* end = strchr(data, '\n');
  if (!end || end == data)
    return;
  std::string name(data, (size_t)(end - data));
  if (find(name.c_str()))
    return;
  std::unique_ptr<popup> p(new popup);
  p->name = name;
  p->definition = data;
  popups.push_back(std::move(p));
}

inline tesk_popup_records::popup* tesk_popup_records::find(const char* name)
{
  if (!name)
    return nullptr;
  for (auto& p : popups)
    if (p->name == name)
      return p.get();
  return nullptr;
}

inline tesk_output_sink* tesk_popup_records::find_display(const char* name)
{
  popup* p = find(name);
  return p ? &p->display : nullptr;
}

inline void tesk_popup_records::clear()
{
  for (auto& p : popups)
    if (closing_)
      closing_(&p->display);
  popups.clear();
}

inline void tesk_popup_records::toggle_window(int k)
{
  if (k <= 0 || k > (int)popups.size())
    return;
  popup& p = *popups[popups.size() - (size_t)k];
  p.shown = !p.shown;
}

inline void tesk_popup_records::change_font_size(int points)
{
  if (points > 0)
    font_size = points;
}

inline void tesk_channel_record::display_socket_data(const char* text, int length)
{
  if (!diverting) {
    if (length > 0)
      dropped_bytes += length;
    return;
  }
  panel_doubles_detail::append_bounded(channels[divert_channel], text, length, max_kept_bytes);
}
