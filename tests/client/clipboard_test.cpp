#include "client/clipboard.h"

#include <gtest/gtest.h>

TEST(Clipboard, TextComesBackAsAscii)
{
  ASSERT_EQ(1, set_clipboard_data(wxString::FromUTF8("say caf\xC3\xA9\nnod")));
  wxString text;
  ASSERT_EQ(1, get_clipboard_data(text));
  EXPECT_EQ("say cafe\nnod", text.ToStdString());
}
