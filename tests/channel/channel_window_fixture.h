#pragma once
// A channel window in a shown frame of its own, in the default palette and fonts;
// every line its hook hears is kept as "channel|line".

#include "client/output/ansi_palette.h"
#include "client/panels/channel/channel_window.h"
#include "client/widgets/themes.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <string>
#include <vector>

class channel_window_fixture : public testing::Test
{
protected:
  void SetUp() override
  {
    ansi_palette = ansi_color_default;
    initialize_themes();
    tesk_create_global_fonts("DejaVu Sans Mono");
    frame = new wxFrame(nullptr, wxID_ANY, "channel window", wxDefaultPosition, wxSize(800, 400));
    frame->Show();
    window = std::make_unique<tesk_channel_window>(frame);
    window->SetSize(0, 0, 780, 200);
    window->Show(1);
    window->on_line = [this](const char* channel, const char* line) {
      heard.push_back(std::string(channel) + "|" + line);
    };
  }

  void TearDown() override
  {
    window.reset();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    tesk_destroy_global_fonts();
  }

  // Server text for whichever channel the diversion names (or the combined tab).
  void chat(const std::string& text) { window->display_socket_data(text.data(), (int)text.size()); }

  wxFrame* frame = nullptr;
  std::unique_ptr<tesk_channel_window> window;
  std::vector<std::string> heard;
};
