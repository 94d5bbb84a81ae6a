#pragma once
// A real main frame for one test: a private home with a fresh settings record,
// the themes and the global fonts, the frame shown at its start-up size.

#include "client/config/rconfig.h"
#include "client/frame/tesk_mw.h"
#include "client/widgets/themes.h"
#include "support/frame_session.h"
#include "tesk_wx/font.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <string>

class main_frame_test : public testing::Test
{
protected:
  void SetUp() override { ASSERT_EQ(1, session.open_frame()); }
  void TearDown() override { session.close(); }

  // Destroys the frame now (the toolkit deletes it when idle).
  void destroy_frame() { session.close_frame(); }

  frame_session session;
  tesk_mw*& frame = session.frame;   // a test may put a frame of its own here
  const std::string& config_dir() const { return session.config_dir(); }
};
