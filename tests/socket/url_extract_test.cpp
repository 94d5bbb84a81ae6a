#include "tesk_core/buffer.h"
#include "tesk_socket/url_extract.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

struct extract_row
{
  const char* line;
  const char* click;     // the clicked byte is the first occurrence of this text in line
  const char* address;   // expected address, or null when none covers the click
};

const extract_row extract_table[] = {
    {"see http://example.com/a. Then", "example", "http://example.com/a"},
    {"see http://example.com/a. Then", "http", "http://example.com/a"},
    {"see http://example.com/a. Then", "a. ", "http://example.com/a"},
    {"see http://example.com/a. Then", ". ", nullptr},
    {"go (www.example.org) now", "example", "www.example.org"},
    {"go (www.example.org) now", "(", nullptr},
    {"go (www.example.org) now", ")", nullptr},
    {"http://en.site.org/wiki/Foo_(bar) x", "Foo", "http://en.site.org/wiki/Foo_(bar)"},
    {"(http://en.site.org/wiki/Foo_(bar))", "site", "http://en.site.org/wiki/Foo_(bar)"},
    {"[https://x.com/a]", "x.com", "https://x.com/a"},
    {"ftp://files.example.net/pub", "pub", "ftp://files.example.net/pub"},
    {"visit example.com today", "com", "example.com"},
    {"visit example.COM today", "COM", nullptr},
    {"ping 192.168.1.10 now", "168", nullptr},
    {"mail bob@example.com now", "example", nullptr},
    {"mail http://bob@example.com now", "example", "http://bob@example.com"},
    {"odd example..com", "example", nullptr},
    {"long example.abcde end", "abcde", nullptr},
    {"port example.com:8080/x end", "8080", "example.com:8080/x"},
    {"port example.com:0808/x end", "0808", nullptr},
    {"port example.com:80 end", "80", "example.com:80"},
    {"port example.com:x end", "com", nullptr},
    {"file notes.txt here", "notes", "notes.txt"},
    {"file notes.txt here", " here", nullptr},
    {"plainword here", "plain", nullptr},
    {"http://nodots/path", "nodots", nullptr},
    {"quote \"www.example.com\" end", "example", "www.example.com"},
    {"http://x.com/$(touch${IFS}owned);ls|cat&x", "touch", "http://x.com/$(touch${IFS}owned);ls|cat&x"},
    {"see HTTP://example.com", "example", nullptr},
    {"trail www.example.com/a?,. end", "a?", "www.example.com/a"},
    {"prefix xhttp://example.com", "example", "http://example.com"},
};

TEST(url_extract, table)
{
  for (const extract_row& row : extract_table) {
    SCOPED_TRACE(std::string(row.line) + " @ " + row.click);
    const char* hit = strstr(row.line, row.click);
    ASSERT_NE(hit, nullptr);
    int offset = (int)(hit - row.line);
    Buffer url;
    int start = -7, end = -7;
    int found = tesk_extract_url_from_string(url, row.line, offset, &start, &end);
    if (!row.address) {
      EXPECT_EQ(found, 0);
      EXPECT_EQ(start, -7);
      EXPECT_EQ(end, -7);
      continue;
    }
    ASSERT_EQ(found, 1);
    EXPECT_STREQ(url.text(), row.address);
    EXPECT_EQ(std::string(row.line + start, end - start + 1), row.address);
  }
}

TEST(url_extract, offsets_outside_the_line_or_on_a_space)
{
  const char* line = "www.example.com x";
  const int offsets[] = {-1, 15, 17, 18, 1000};
  for (int offset : offsets) {
    Buffer url;
    int start = 0, end = 0;
    EXPECT_EQ(tesk_extract_url_from_string(url, line, offset, &start, &end), 0) << offset;
  }
}

TEST(url_extract, every_byte_of_an_address_selects_the_same_span)
{
  const char* line = "a www.example.com/p(q) b";
  for (int offset = 2; offset <= 21; offset++) {
    Buffer url;
    int start = 0, end = 0;
    ASSERT_EQ(tesk_extract_url_from_string(url, line, offset, &start, &end), 1) << offset;
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 21);
  }
}

struct browser_row
{
  const char* address;
  const char* opened;    // null: refused
};

const browser_row browser_table[] = {
    {"http://example.com/a", "http://example.com/a"},
    {"https://example.com", "https://example.com"},
    {"ftp://files.example.net/pub", "ftp://files.example.net/pub"},
    {"HTTPS://example.com", "HTTPS://example.com"},
    {"www.example.com", "http://www.example.com"},
    {"notes.txt", "http://notes.txt"},
    {"example.com:8080/x", "http://example.com:8080/x"},
    {"file:///etc/passwd", nullptr},
    {"javascript:alert(1)", nullptr},
    {"mailto:bob@example.com", nullptr},
    {"example.com:/x", nullptr},
    {"www.example.com/a://b", nullptr},
    {"", nullptr},
    {"http://example.com/a b", nullptr},
    {"http://example.com/\x01", nullptr},
    {"http://x.com/$(touch${IFS}owned);ls|cat&x", "http://x.com/$(touch${IFS}owned);ls|cat&x"},
};

TEST(url_for_browser, table)
{
  for (const browser_row& row : browser_table) {
    SCOPED_TRACE(row.address);
    Buffer out;
    int ok = tesk_url_for_browser(row.address, out);
    if (!row.opened) {
      EXPECT_EQ(ok, 0);
      EXPECT_STREQ(out.text(), "");
      continue;
    }
    EXPECT_EQ(ok, 1);
    EXPECT_STREQ(out.text(), row.opened);
  }
  Buffer out;
  EXPECT_EQ(tesk_url_for_browser(nullptr, out), 0);
}

}  // namespace
