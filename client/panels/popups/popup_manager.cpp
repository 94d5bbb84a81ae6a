#include "client/panels/popups/popup_manager.h"

#include "client/config/menu_ids.h"
#include "client/config/rconfig.h"
#include "client/panels/popups/popup_placement.h"
#include "client/widgets/frame_hooks.h"
#include "tesk_client_core/debug_log.h"

#include <wx/window.h>

#include <algorithm>

tesk_popup_manager::tesk_popup_manager(wxWindow* p, tesk_popup_host& host)
  : tesk_transparent_window(p), host_(host)
{
}

tesk_popup_manager::~tesk_popup_manager()
{
  for (auto& p : popups_)
    destroy(*p);
}

void tesk_popup_manager::set_screen_size(int w, int h)
{
  screen_width_ = std::max(w, 1);
  screen_height_ = std::max(h, 1);
}

tesk_popup_manager::popup* tesk_popup_manager::find(const char* name)
{
  if (!name)
    return nullptr;
  for (auto& p : popups_)
    if (p->window && p->name == name)
      return p.get();
  return nullptr;
}

tesk_popup_window* tesk_popup_manager::find_window(const char* name)
{
  popup* p = find(name);
  return p ? p->window : nullptr;
}

tesk_output_sink* tesk_popup_manager::find_display(const char* name)
{
  popup* p = find(name);
  return p ? &p->window->sink : nullptr;
}

std::vector<tesk_popup_manager::popup*> tesk_popup_manager::ordered()
{
  std::vector<popup*> out;
  for (int menuonly = 0; menuonly < 2; menuonly++)
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it)
      if ((*it)->menuonly == menuonly)
        out.push_back(it->get());
  return out;
}

void tesk_popup_manager::create_window(const char* data)
{
  tesk_popup_definition d;
  if (!tesk_parse_popup_definition(data, &d))
    return;
  if (find(d.name.c_str())) {
    tesk_log(TESK_LOG_VERBOSE, "tesk_popup_manager::create_window(), '%s' is defined already.\n",
             tesk_escaped(d.name.c_str()).text());
    return;
  }
  if ((int)popups_.size() >= max_popups) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_popup_manager::create_window(), %d popups already, '%s' refused.\n",
             max_popups, tesk_escaped(d.name.c_str()).text());
    return;
  }
  std::unique_ptr<popup> p(new popup);
  p->name = d.name;
  p->menuonly = d.menuonly;
  p->window = new tesk_popup_window(parent, d.title.c_str(), this);
  tesk_popup_window& w = *p->window;

  popup_data record = RConfig::GetPopupData(d.name.c_str());
  record.text_width = d.columns;
  record.text_height = d.rows;
  if (record.width > 0 && record.height > 0)
    w.SetSize(tesk_popup_clamp_side(record.width, screen_width_), tesk_popup_clamp_side(record.height, screen_height_));
  else
    w.set_text_size(d.columns, d.rows, screen_width_, screen_height_);
  w.set_refresh_command(d.command.c_str());
  w.resize();
  const tesk_popup_place place = tesk_popup_fix_position(record.x, record.y, w.GetSize().GetWidth(), screen_width_,
                                                         screen_height_);
  w.Move(place.x, place.y);
  RConfig::SavePopupData(record);
  if (d.noscroll)
    w.display->set_scrollbar_enable(0);
  if (d.nowrap)
    w.display->set_line_wrap_enable(0);

  p->button = new tesk_popup_button(parent, *this, d.name.c_str());
  p->menu_id = menu_.add_popup(d.name.c_str());
  p->button->Show(!p->menuonly && shown);
  popups_.push_back(std::move(p));
  resize();
}

void tesk_popup_manager::send(const char* word, const std::string& name)
{
  std::string line = std::string("rvlwindow ") + word + " " + name;
  host_.popup_send_command(line.c_str());
}

void tesk_popup_manager::close_window(popup& p)
{
  send("close", p.name);
  menu_.check(p.menu_id, 0);
  p.button->set_state(0);
  p.window->Hide();
}

void tesk_popup_manager::toggle_state(popup& p)
{
  if (!p.window) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_popup_button::toggle_state(), no target?\n");
    return;
  }
  if (p.window->IsShown()) {
    close_window(p);
  } else {
    menu_.check(p.menu_id, 1);
    p.button->set_state(1);
    send("open", p.name);
    if (!p.window->refresh_command().empty())
      host_.popup_send_command(p.window->refresh_command().c_str());
    if (p.window->IsIconized())
      p.window->Iconize(false);
    p.window->Show(true);
    const wxPoint at = p.window->GetPosition();
    tesk_log(TESK_LOG_DEBUG, "tesk_popup_button::toggle_state(), position %d, %d.\n", at.x, at.y);
    const tesk_popup_place place =
      tesk_popup_fix_position(at.x, at.y, p.window->GetSize().GetWidth(), screen_width_, screen_height_);
    if (place.moved_x)
      tesk_log(TESK_LOG_DEBUG, "Warning in tesk_popup_button::toggle_state(), X value %d too near display edge %d, "
                               "resetting.\n", at.x, screen_width_);
    if (place.moved_y)
      tesk_log(TESK_LOG_DEBUG, "Warning in tesk_popup_button::toggle_state(), Y value %d too near display edge %d, "
                               "resetting.\n", at.y, screen_height_);
    p.window->Move(place.x, place.y);
  }
  if (tesk_focus_handoff)
    tesk_focus_handoff(p.button);
}

void tesk_popup_manager::toggle_window(int k)
{
  std::vector<popup*> order = ordered();
  if (k <= 0 || k > (int)order.size())
    return;
  toggle_state(*order[(size_t)k - 1]);
}

int tesk_popup_manager::menu_choice(int id)
{
  if (id == TESK_MENU_POPUP_RESET && menu_.find(id)) {
    reset_positions();
    return 1;
  }
  for (auto& p : popups_) {
    if (p->menu_id != 0 && p->menu_id == id) {
      toggle_state(*p);
      return 1;
    }
  }
  return 0;
}

void tesk_popup_manager::popup_button_pressed(tesk_popup_button* button)
{
  for (auto& p : popups_)
    if (p->button == button) {
      toggle_state(*p);
      return;
    }
}

void tesk_popup_manager::popup_close_requested(tesk_popup_window* window)
{
  for (auto& p : popups_)
    if (p->window == window) {
      close_window(*p);
      return;
    }
  window->Hide();
}

void tesk_popup_manager::destroy(popup& p)
{
  if (p.window) {
    host_.popup_display_closing(&p.window->sink);
    p.window->detach();
    p.window->Destroy();
    p.window = nullptr;
  }
  delete p.button;
  p.button = nullptr;
}

void tesk_popup_manager::clear()
{
  save_positions();
  for (auto& p : popups_)
    destroy(*p);
  popups_.clear();
  menu_.clear();
}

void tesk_popup_manager::save_positions()
{
  for (auto& p : popups_) {
    if (!p->window)
      continue;
    popup_data record = RConfig::GetPopupData(p->name.c_str());
    const wxPoint at = p->window->GetPosition();
    const wxSize size = p->window->GetSize();
    record.x = at.x;
    record.y = at.y;
    record.width = size.GetWidth();
    record.height = size.GetHeight();
    RConfig::SavePopupData(record);
  }
}

void tesk_popup_manager::reset_positions()
{
  for (popup* p : ordered()) {
    if (!p->window)
      break;
    popup_data record = RConfig::GetPopupData(p->name.c_str());
    p->window->Move(tesk_popup_home, tesk_popup_home);
    p->window->set_text_size(record.text_width, record.text_height, screen_width_, screen_height_);
    record.x = 0;
    record.y = 0;
    record.width = 0;
    record.height = 0;
    RConfig::SavePopupData(record);
  }
}

void tesk_popup_manager::show_handler(int on)
{
  for (auto& p : popups_)
    if (!p->menuonly && p->button)
      p->button->Show(on != 0);
}

void tesk_popup_manager::resize()
{
  const int side = std::max(height - 7, 1);
  int i = 0;
  for (popup* p : ordered()) {
    if (p->menuonly || !p->button)
      continue;
    p->button->SetSize(x + 4 + i * (side + 4), y + 4, side, side);
    i++;
  }
}

void tesk_popup_manager::change_theme()
{
  for (auto& p : popups_) {
    if (p->button)
      p->button->repaint();
    if (!p->window) {
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_popup_button::change_theme(), no target?\n");
      continue;
    }
    p->window->Refresh(false);
    p->window->display->refresh();
  }
}

void tesk_popup_manager::change_font(tesk_font* font)
{
  for (auto& p : popups_) {
    if (!p->window) {
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_popup_button::change_font(), no target?\n");
      continue;
    }
    p->window->change_font(font);
  }
}
