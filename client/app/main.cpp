// Process entry: the toolkit creates the application object and runs it.
#include "client/app/gui_app.h"

wxIMPLEMENT_APP_NO_MAIN(tesk_gui_app);

int main(int argc, char** argv)
{
  return wxEntry(argc, argv);
}
