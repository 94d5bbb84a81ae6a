// Test entry for programs that touch toolkit bitmaps, fonts or windows: GTK
// needs a GUI application instance before the toolkit starts.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk())
    return 2;
  return RUN_ALL_TESTS();
}
