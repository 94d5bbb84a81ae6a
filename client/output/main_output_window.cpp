#include "client/output/main_output_window.h"

#include <algorithm>

tesk_dock_layout tesk_main_window_dock(int text_width, const tesk_main_window_settings& settings,
                                       int has_map, int map_width, int map_height, int group_members)
{
  tesk_dock_layout out;
  int column = text_width / 5;
  int x, y;
  if (has_map) {
    int margin = 2 * settings.automap_cell_pixels;
    x = text_width - map_width - margin;
    y = margin;
    out.map_x = x;
    out.map_y = y;
    out.map_shown = settings.logged_in && settings.automap_display;
    if (out.map_shown)
      y += map_height + 10;
    column = map_width;
  } else {
    x = text_width - text_width / 5 - 10;
    y = 10;
  }
  out.group_x = x;
  out.group_y = y;
  out.group_width = std::max(column, 1);
  out.group_shown = settings.group_status != 0 && group_members > 0;
  return out;
}

tesk_main_window::tesk_main_window(wxWindow* parent, int id, const wxString& name)
    : tesk_ansi_display(parent, id, name)
{
}

void tesk_main_window::resize(int force)
{
  if (scrollbar_enabled != (settings.mw_scrollbar ? 1 : 0) || force) {
    scrollbar_enabled = settings.mw_scrollbar ? 1 : 0;
    base_layout();
  }
  const int width = text_control->GetSize().GetWidth();
  const int has_map = docked_map != nullptr;
  const wxSize map = has_map ? docked_map->GetSize() : wxSize(0, 0);
  tesk_dock_layout dock =
      tesk_main_window_dock(width, settings, has_map, map.GetWidth(), map.GetHeight(), docked_group_members);
  if (docked_map && docked_map->GetParent() == text_control) {
    docked_map->SetSize(dock.map_x, dock.map_y, std::max(map.GetWidth(), 1), std::max(map.GetHeight(), 1));
    docked_map->Show(dock.map_shown);
  }
  if (docked_group && docked_group->GetParent() == text_control) {
    docked_group->Show(dock.group_shown);
    docked_group->SetSize(dock.group_x, dock.group_y, dock.group_width,
                          std::max(docked_group->GetSize().GetHeight(), 1));
  }
}

void tesk_main_window::output_following_changed()
{
  tesk_ansi_display::output_following_changed();
  if (on_following_changed)
    on_following_changed();
}

void tesk_main_window::single_line_trigger(Buffer& line)
{
  if (on_line)
    on_line(line.text());
}
