#include "client/panels/channel/channel_window.h"

#include "tesk_wx/font.h"

#include <wx/window.h>

#include <string>

namespace {

constexpr const char* no_channel_name = "(no channel)";
constexpr const char* no_channel_tip =
  "There are no channels to display yet. When there are,\nuse the buttons here to switch between channels.";
constexpr const char* blank_display_name = "Blank Channel Tab";
constexpr const char* blank_display_text =
  " \n(Tabbed channel window - messages from other players will appear here.)\n";
constexpr const char* blank_display_tip =
  "There are no channels to display yet. When\nthere are, they will be displayed here.";
constexpr const char* all_tip = "Display of all channels combined.";
constexpr const char* all_text = " \nTabbed display for all channels combined.\n";

}  // namespace

tesk_channel_window::tesk_channel_window(wxWindow* p)
  : tesk_transparent_window(p),
    paging_(new tesk_channel_paging_button(p, *this, 0)),
    placeholder_tab_(new tesk_channel_button(p, *this, 0, no_channel_name)),
    placeholder_display_(new tesk_channel_display(p, blank_display_name, placeholder_tab_))
{
  paging_->Hide();
  placeholder_tab_->Hide();
  placeholder_tab_->set_look(TESK_CHANNEL_TAB_ACTIVE);
  placeholder_tab_->SetToolTip(no_channel_tip);
  placeholder_display_->Hide();
  placeholder_display_->set_initial_font(global_font);
  placeholder_display_->write(blank_display_text);
  placeholder_display_->SetToolTip(blank_display_tip);
}

tesk_channel_window::~tesk_channel_window()
{
  destroy_widgets();
  delete placeholder_display_;
  delete placeholder_tab_;
  delete paging_;
}

void tesk_channel_window::destroy_widgets()
{
  for (auto& w : widgets_) {
    delete w.second.display;
    delete w.second.tab;
  }
  widgets_.clear();
}

tesk_channel_window::channel_widgets* tesk_channel_window::widgets_of(const tesk_channel_entry* entry)
{
  if (!entry)
    return nullptr;
  auto it = widgets_.find(entry->id);
  return it == widgets_.end() ? nullptr : &it->second;
}

tesk_channel_entry* tesk_channel_window::entry_by_id(int id)
{
  for (const auto& e : list_.entries())
    if (e->id == id)
      return e.get();
  return nullptr;
}

tesk_channel_display* tesk_channel_window::display_of(const char* name)
{
  channel_widgets* w = widgets_of(list_.find(name));
  return w ? w->display : nullptr;
}

tesk_channel_button* tesk_channel_window::tab_of(const char* name)
{
  channel_widgets* w = widgets_of(list_.find(name));
  return w ? w->tab : nullptr;
}

tesk_ansi_display* tesk_channel_window::current_display()
{
  channel_widgets* w = widgets_of(list_.current());
  return w ? static_cast<tesk_ansi_display*>(w->display) : placeholder_display_;
}

void tesk_channel_window::make_widgets(const tesk_channel_entry& e)
{
  channel_widgets w;
  w.tab = new tesk_channel_button(parent, *this, e.id, e.name);
  w.tab->Hide();
  w.display = new tesk_channel_display(parent, e.name, w.tab);
  w.display->Hide();
  w.display->set_initial_font(global_font);
  if (e.combined) {
    w.tab->SetToolTip(all_tip);
    w.display->SetToolTip(all_tip);
    w.display->write(all_text);
  } else {
    const std::string tip = std::string("Tabbed display for channel '") + e.name + "'.";
    w.tab->SetToolTip(wxString::FromUTF8(tip.c_str()));
    w.display->SetToolTip(wxString::FromUTF8(tip.c_str()));
    w.display->write(" \nTabbed display for channel '");
    w.display->write(e.name);
    w.display->write("'\n");
    const std::string name = e.name;
    w.display->on_line = [this, name](const char* line) {
      if (on_line)
        on_line(name.c_str(), line);
    };
  }
  widgets_[e.id] = w;
}

tesk_channel_entry* tesk_channel_window::create_channel(const char* name, int combined)
{
  int created = 0;
  tesk_channel_entry* e = list_.find_or_create(name, combined, &created);
  if (created) {
    make_widgets(*e);
    resize();
    show_handler(shown);
  }
  return e;
}

void tesk_channel_window::set_divert_channel(const char* name)
{
  if (!list_.all())
    create_channel(tesk_channel_list::all_name, 1);
  create_channel(name, 0);
  list_.set_divert(name);
}

void tesk_channel_window::clear_divert_channel()
{
  list_.clear_divert();
}

void tesk_channel_window::end_server_stream()
{
  for (auto& w : widgets_)
    w.second.display->end_session();
}

void tesk_channel_window::mark_unread(const tesk_channel_entry* e)
{
  channel_widgets* w = widgets_of(e);
  if (w)
    w->tab->set_look(list_.look(e));
}

void tesk_channel_window::display_socket_data(const char* text, int length)
{
  if (!text || length <= 0)
    return;
  tesk_channel_entry* divert = nullptr;
  tesk_channel_entry* all = nullptr;
  if (!list_.route(&divert, &all))
    return;
  if (channel_widgets* w = widgets_of(divert)) {
    w->display->add_text(text, length);
    mark_unread(divert);
  }
  if (channel_widgets* w = widgets_of(all)) {
    w->display->add_text(text, length);
    mark_unread(all);
  }
}

void tesk_channel_window::show_handler(int on)
{
  list_.settle_current();
  const int page = list_.page();
  for (const auto& e : list_.entries()) {
    channel_widgets* w = widgets_of(e.get());
    if (!w)
      continue;
    if (e->page != page) {
      w->display->Hide();
      w->tab->Hide();
      continue;
    }
    w->display->Show(on && e.get() == list_.current());
    w->tab->set_look(list_.look(e.get()));
    w->tab->Show(on != 0);
    w->tab->repaint();
  }
  const int empty_page = list_.count_on_page(page) == 0;
  placeholder_tab_->Show(on && empty_page);
  placeholder_display_->Show(on && empty_page);
  paging_->Show(on != 0);
  paging_->set_pressed(page == 1);
}

void tesk_channel_window::resize()
{
  int tw = 0, th = 0;
  if (global_button_large_font)
    global_button_large_font->GetTextSize(measure_text, &tw, &th);
  geometry_ = tesk_channel_layout(x, y, width, height, tw, th, list_.count_on_page(list_.page()));
  const tesk_channel_geometry& g = geometry_;
  paging_->SetSize(g.paging_x, g.paging_y, g.paging_side, g.paging_side);
  placeholder_tab_->SetSize(g.tab_x(x, 0), y + 1, g.tab_width, g.tab_height);
  placeholder_display_->SetSize(g.display_x, g.display_y, g.display_width, g.display_height);
  int i = 0;
  for (const auto& e : list_.entries()) {
    channel_widgets* w = widgets_of(e.get());
    if (!w)
      continue;
    w->display->refresh_text();
    w->display->SetSize(g.display_x, g.display_y, g.display_width, g.display_height);
    if (e->page == list_.page())
      w->tab->SetSize(g.tab_x(x, i++), y + 1, g.tab_width, g.tab_height);
  }
}

void tesk_channel_window::change_theme()
{
  paging_->repaint();
  placeholder_tab_->repaint();
  for (auto& w : widgets_) {
    w.second.tab->repaint();
    if (w.second.tab->square)
      w.second.tab->square->repaint();
    w.second.display->repaint();
  }
}

void tesk_channel_window::change_font(tesk_font* font)
{
  if (!font)
    return;
  placeholder_display_->change_font(font);
  for (auto& w : widgets_)
    w.second.display->change_font(font);
}

int tesk_channel_window::switch_tab(const char* name)
{
  if (!list_.switch_to(name))
    return 0;
  show_handler(shown);
  return 1;
}

void tesk_channel_window::do_page_flip()
{
  list_.flip_page();
  resize();
  show_handler(shown);
}

void tesk_channel_window::clear()
{
  // A diversion under way goes on into a fresh channel of the same name.
  const int diverting = list_.diverting();
  const std::string divert_name = list_.divert() ? list_.divert()->name : "";
  list_.clear();
  destroy_widgets();
  if (diverting)
    set_divert_channel(divert_name.c_str());
  resize();
  show_handler(shown);
}

void tesk_channel_window::tab_clicked(int id)
{
  tesk_channel_entry* e = entry_by_id(id);
  if (e)
    switch_tab(e->name);
}

void tesk_channel_window::square_clicked(int id)
{
  list_.toggle_page(entry_by_id(id));
  resize();
  show_handler(shown);
}

void tesk_channel_window::paging_clicked()
{
  do_page_flip();
}

void tesk_channel_window::clear_all_displays_changed_flag()
{
  for (auto& w : widgets_)
    w.second.display->clear_changed();
}

void tesk_channel_window::update_all_displays_changed_flag()
{
  for (auto& w : widgets_)
    if (w.second.display->is_changed())
      w.second.display->refresh_text();
}

int tesk_channel_window::current_channel_scrolling_enabled()
{
  return current_display()->scrolling_enabled();
}

void tesk_channel_window::set_current_channel_scrolling(int on)
{
  if (on)
    current_display()->enable_scrolling();
  else
    current_display()->disable_scrolling();
}

void tesk_channel_window::clear_mouse_selection()
{
  current_display()->text_control->view.clear_mouse_selection();
}
