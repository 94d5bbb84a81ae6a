#pragma once
// A real settings store in a private home with a default record current, and a
// listener that counts the reports the setters ask for.

#include "client/config/rconfig.h"
#include "support/config_home.h"

#include <gtest/gtest.h>

class counting_listener : public tesk_config_listener
{
public:
  void set_menu_check(int, int) override {}
  void set_config_update_pending() override { pending++; }
  int is_logged_in() override { return 1; }
  void relayout() override {}
  void show_panel(int, int) override {}
  void set_status_display_switches(int, int, int) override {}
  void change_layout(int) override {}
  void change_theme(int) override {}
  void global_font_resync() override {}
  void button_font_resync() override {}
  void set_main_scrollbar(int) override {}
  void refresh_frame(int) override {}
  int start_audio() override { return 1; }
  void stop_audio() override {}

  int pending = 0;
};

class settings_store_test : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(home_.config_dir().empty());
    RConfig::forget_all();
    load_system_config();
    RConfig::set_listener(&listener);
  }
  void TearDown() override
  {
    RConfig::set_listener(nullptr);
    RConfig::forget_all();
  }

  counting_listener listener;

private:
  config_home home_;
};
