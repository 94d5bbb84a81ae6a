#include "client/widgets/clipboard.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>

namespace {

// Gives up both selections, so no clipboard data outlives the test.
void clear_clipboards()
{
  wxTheClipboard->UsePrimarySelection(true);
  wxTheClipboard->Clear();
  wxTheClipboard->UsePrimarySelection(false);
  wxTheClipboard->Clear();
}

}  // namespace

TEST(Clipboard, TextComesBackAsAscii)
{
  ASSERT_EQ(1, set_clipboard_data(wxString::FromUTF8("say caf\xC3\xA9\nnod")));
  wxString text;
  EXPECT_EQ(1, get_clipboard_data(text));
  EXPECT_EQ("say cafe\nnod", text.ToStdString());
  clear_clipboards();
}
