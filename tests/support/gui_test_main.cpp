// Test entry for programs that touch toolkit bitmaps, fonts or windows: GTK
// needs a GUI application instance before the toolkit starts.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk()) {
    const char* display = getenv("DISPLAY");
    fprintf(stderr, "The toolkit could not start (DISPLAY=%s): GUI tests need an X server.\n",
            display ? display : "unset");
    return 2;
  }
  return RUN_ALL_TESTS();
}
