// Test entry for programs that touch toolkit bitmaps, fonts or windows: GTK
// needs a GUI application instance before the toolkit starts.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk()) {
    // Otherwise the program ends silently and the test looks like a mystery failure.
    const char* display = getenv("DISPLAY");
    fprintf(stderr, "The toolkit did not start (DISPLAY=%s).\n", display ? display : "unset");
    return 2;
  }
  return RUN_ALL_TESTS();
}
