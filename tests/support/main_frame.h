#pragma once
// A real main frame for one test: a private home with a fresh settings record,
// the themes and the global fonts, the frame shown at its start-up size.

#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/widgets/themes.h"
#include "support/config_home.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>

class main_frame_test : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(home_.config_dir().empty());
    initialize_themes();
    tesk_create_global_fonts("DejaVu Sans Mono");
    RConfig::forget_all();
    load_system_config();
    reset_theme(RConfig::GetButtonTheme(), RConfig::GetBackgroundColor());
    frame = new tesk_mw("Gloamreach", wxDefaultPosition, wxSize(984, 728));
    frame->Show();
  }

  void TearDown() override
  {
    destroy_frame();
    RConfig::forget_all();
    tesk_destroy_global_fonts();
  }

  // Destroys the frame now (the toolkit deletes it when idle).
  void destroy_frame()
  {
    if (!frame)
      return;
    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;
  }

  tesk_mw* frame = nullptr;
  const std::string& config_dir() const { return home_.config_dir(); }

private:
  config_home home_;
};
