#include "tesk_core/buffer.h"
#include "tesk_wx/wx_utf8_print.h"

#include <gtest/gtest.h>

namespace {

TEST(WxUtf8BufferPrint, EveryFormGivesTheSameAscii)
{
  const struct
  {
    const wchar_t* in;
    const char* ascii;
  } cases[] = {
      {L"caf\u00e9", "cafe"},
      {L"Stra\u00dfe", "Strasse"},
      {L"\u00c4rger", "Aerger"},
      {L"5\u20ac", "5EU"},
      {L"Brand\u2122", "BrandTM"},
      {L"wait\u2026", "wait..."},
      {L"\u4e2d\u0416", ".."},
      {L"a\tb", "a\tb"},
      {L"\U0001F600", "."},
  };
  for (const auto& c : cases) {
    wxString in(c.in);
    SCOPED_TRACE(c.ascii);
    Buffer buffer;
    wx_utf8_buffer_print(in, buffer);
    EXPECT_STREQ(c.ascii, buffer.text());
    wxString appended("x");
    wx_utf8_buffer_print(in, appended);
    EXPECT_EQ(wxString("x") + c.ascii, appended);
    EXPECT_EQ(wxString(c.ascii), wx_utf8_buffer_print(in));
  }
}

TEST(WxUtf8BufferPrint, OnlyTheBufferFormIsBounded)
{
  wxString long_text(wxUniChar('w'), 7000);
  Buffer buffer;
  wx_utf8_buffer_print(long_text, buffer);
  EXPECT_EQ(Buffer::max_length, buffer.length());
  EXPECT_EQ(7000u, wx_utf8_buffer_print(long_text).length());
}

TEST(WxUtf8BufferPrint, StopsAtAnEmbeddedNul)
{
  wxString with_nul("ab");
  with_nul += wxUniChar(0);
  with_nul += "cd";
  EXPECT_EQ(wxString("ab"), wx_utf8_buffer_print(with_nul));
}

}  // namespace
