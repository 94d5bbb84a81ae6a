#include "tesk_socket/http_data_processor.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Records what the processor hands its owner.
struct recorder
{
  tesk_http_data_processor<recorder> processor{this};
  std::string body;
  std::vector<int> statuses;
  int bodies_complete = 0;
  int closes = 0;
  int refuse_status = 0;  // the message callback answers 0 for this status

  recorder()
  {
    processor.set_callbacks(
      [](tesk_http_data_processor_oline*, recorder* r) { return ++r->closes; },
      [](tesk_http_data_processor_oline* p, recorder* r) {
        r->statuses.push_back(p->get_status());
        return p->get_status() != r->refuse_status ? 1 : 0;
      },
      [](tesk_http_data_processor_oline*, recorder* r) { return ++r->bodies_complete; },
      [](tesk_http_data_processor_oline*, recorder* r, const char* data, int length) {
        r->body.append(data, length);
        return 1;
      },
      nullptr);
  }

  std::string sent()
  {
    std::string out;
    char block[512];
    int n;
    while ((n = processor.get_tx_data_block(block, sizeof block)) > 0)
      out.append(block, n);
    return out;
  }
};

enum split_mode { whole, byte_by_byte, random_split };

// Feeds input in pieces and stops at the first result other than 1.
int feed(tesk_http_data_processor_oline& processor, const std::string& input, split_mode mode,
         unsigned seed)
{
  std::mt19937 random(seed);
  size_t position = 0;
  while (position < input.size()) {
    size_t piece = input.size() - position;
    if (mode == byte_by_byte)
      piece = 1;
    else if (mode == random_split)
      piece = std::min(piece, (size_t)(random() % 17 + 1));
    int result = processor.process_rx_data_block(input.data() + position, (int)piece);
    if (result != 1)
      return result;
    position += piece;
  }
  return 1;
}

struct response_case
{
  const char* name;
  std::string input;
  int result;            // first result other than 1, or 1
  int status;            // last status seen by the message callback, 0 for none
  std::string body;
  int complete;          // content-body callbacks
  int failed;            // processor ends in the failed state
};

std::string chunked_head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

const std::vector<response_case> response_cases = {
  {"content_length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 1, 200, "hello", 1, 0},
  {"lower_case_version", "http/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 1, 200, "ok", 1, 0},
  {"bare_line_feeds", "HTTP/1.0 200 OK\nContent-Length: 3\n\nabc", 1, 200, "abc", 1, 0},
  {"blank_lines_before_status", "\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx", 1, 200, "x", 1, 0},
  {"field_names_any_case_no_space", "HTTP/1.1 200 OK\r\ncontent-length:4\r\n\r\nabcd", 1, 200, "abcd", 1, 0},
  {"chunked_extension_trailer",
   chunked_head + "1a;name=value\r\nabcdefghijklmnopqrstuvwxyz\r\n3\r\n123\r\n0\r\nX-Check: 1\r\n\r\n", 1, 200,
   "abcdefghijklmnopqrstuvwxyz123", 1, 0},
  {"chunked_applied_last", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\nzz\r\n0\r\n\r\n",
   1, 200, "zz", 1, 0},
  {"chunked_wins_over_length",
   "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n", 1, 200,
   "ab", 1, 0},
  {"not_modified_ignores_length", "HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n", 1, 304, "", 1, 0},
  {"no_content", "HTTP/1.1 204 No Content\r\n\r\n", 1, 204, "", 1, 0},
  {"two_messages_one_connection",
   "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nabHTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\nc", 1, 404,
   "abc", 2, 0},
  {"close_swallows_what_follows",
   "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nokHTTP/1.1 junk", 0, 200, "ok", 1, 0},
  {"cookie_field_accepted", "HTTP/1.1 200 OK\r\nCookie: a=1; b=2\r\nContent-Length: 0\r\n\r\n", 1, 200, "", 1, 0},
  {"no_reason_phrase", "HTTP/1.1 200\r\nContent-Length: 0\r\n\r\n", -1, 0, "", 0, 1},
  {"status_not_a_number", "HTTP/1.1 abc OK\r\n\r\n", -1, 0, "", 0, 1},
  {"request_line_has_no_status", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", -1, 0, "", 0, 1},
  {"content_length_not_a_number", "HTTP/1.1 200 OK\r\nContent-Length: 12x\r\n\r\n", -1, 0, "", 0, 1},
  {"content_length_negative", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", -1, 0, "", 0, 1},
  {"content_length_beyond_int", "HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n", -1, 0, "", 0, 1},
  {"chunk_size_beyond_int", chunked_head + "80000000\r\n", -1, 200, "", 0, 0},
  {"chunk_size_too_many_digits", chunked_head + "000000000000000000001\r\n", -1, 200, "", 0, 0},
  {"chunk_size_missing", chunked_head + ";ext\r\n", -1, 200, "", 0, 0},
  {"chunk_not_followed_by_empty_line", chunked_head + "2\r\nabXY\r\n", -1, 200, "ab", 0, 0},
  {"message_callback_refuses", "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nno", -1, 500, "", 0, 1},
  {"header_line_too_long", "HTTP/1.1 200 OK\r\nX: " + std::string(6000, 'a') + "\r\n\r\n", -1, 0, "", 0, 1},
};

void PrintTo(const response_case& c, std::ostream* out)
{
  *out << c.name;
}

class ResponseTable : public testing::TestWithParam<response_case>
{
};

TEST_P(ResponseTable, SameOutcomeWholeByteByByteAndInRandomSplits)
{
  const response_case& c = GetParam();
  for (split_mode mode : {whole, byte_by_byte, random_split}) {
    for (unsigned seed = 1; seed <= (mode == random_split ? 20u : 1u); seed++) {
      recorder r;
      r.refuse_status = 500;
      ASSERT_EQ(1, r.processor.start_http_GET("example.test", "/"));
      r.sent();
      SCOPED_TRACE(testing::Message() << "mode " << mode << " seed " << seed);
      EXPECT_EQ(c.result, feed(r.processor, c.input, mode, seed));
      EXPECT_EQ(c.status, r.statuses.empty() ? 0 : r.statuses.back());
      EXPECT_EQ(c.body, r.body);
      EXPECT_EQ(c.complete, r.bodies_complete);
      EXPECT_EQ(c.failed, r.processor.is_failed());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Responses, ResponseTable, testing::ValuesIn(response_cases),
                         [](const testing::TestParamInfo<response_case>& info) { return info.param.name; });

TEST(HttpProcessor, TooManyHeaderLinesFail)
{
  std::string input = "HTTP/1.1 200 OK\r\n";
  for (int i = 0; i < tesk_http_max_header_lines; i++)
    input += "X-Field: 1\r\n";
  recorder r;
  EXPECT_EQ(-1, feed(r.processor, input + "\r\n", whole, 0));
  EXPECT_EQ(1, r.processor.is_failed());
}

struct close_case
{
  const char* name;
  std::string input;
  int complete;          // result of indicate_connection_closed
  std::string body;
  int bodies_complete;
};

const std::vector<close_case> close_cases = {
  {"body_to_close", "HTTP/1.0 200 OK\r\n\r\nabcdef", 1, "abcdef", 1},
  {"empty_body_to_close", "HTTP/1.0 200 OK\r\n\r\n", 0, "", 0},
  {"short_fixed_body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", 0, "abc", 0},
  {"cut_inside_chunk", chunked_head + "a\r\nabc", 0, "abc", 0},
  {"cut_before_last_chunk", chunked_head + "3\r\nabc\r\n", 0, "abc", 0},
  {"last_chunk_without_final_line", chunked_head + "3\r\nabc\r\n0\r\n", 1, "abc", 1},
  {"cut_inside_headers", "HTTP/1.1 200 OK\r\nContent-Len", 0, "", 0},
  {"nothing_received", "", 1, "", 0},
};

void PrintTo(const close_case& c, std::ostream* out)
{
  *out << c.name;
}

class CloseTable : public testing::TestWithParam<close_case>
{
};

TEST_P(CloseTable, ClosingMidMessageIsReportedAsIncomplete)
{
  const close_case& c = GetParam();
  recorder r;
  ASSERT_EQ(1, r.processor.start_http_GET("example.test", "/"));
  r.sent();
  EXPECT_EQ(1, feed(r.processor, c.input, random_split, 7));
  EXPECT_EQ(c.complete, r.processor.indicate_connection_closed());
  EXPECT_EQ(c.body, r.body);
  EXPECT_EQ(c.bodies_complete, r.bodies_complete);
}

INSTANTIATE_TEST_SUITE_P(Closes, CloseTable, testing::ValuesIn(close_cases),
                         [](const testing::TestParamInfo<close_case>& info) { return info.param.name; });

TEST(HttpProcessor, ResponseToHeadHasNoBody)
{
  recorder r;
  ASSERT_EQ(1, r.processor.start_http_HEAD("example.test", "/file"));
  r.sent();
  EXPECT_EQ(1, feed(r.processor, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", whole, 0));
  EXPECT_EQ(1, r.bodies_complete);
  EXPECT_EQ("", r.body);
}

TEST(HttpProcessor, ZeroLengthInputIsAnError)
{
  recorder r;
  EXPECT_EQ(-1, r.processor.process_rx_data_block("x", 0));
}

TEST(HttpProcessor, GetRequestEscapesPathAndAsksForClose)
{
  recorder r;
  r.processor.set_want_close(1);
  ASSERT_EQ(1, r.processor.start_http_GET("www.example.test", "/sound pack/\x01\xe9.ogg"));
  EXPECT_EQ("GET /sound%20pack/%01%e9.ogg HTTP/1.1\r\n"
            "Host: www.example.test\r\n"
            "Content-Length: 0\r\n"
            "Accept-Encoding: identity\r\n"
            "Connection: close\r\n"
            "\r\n",
            r.sent());
  // The connection ends after this message: a second request is refused.
  EXPECT_EQ(0, r.processor.start_http_GET("www.example.test", "/again"));
}

TEST(HttpProcessor, HostThatCouldInjectFieldsIsRefused)
{
  recorder r;
  EXPECT_EQ(0, r.processor.start_http_GET("a.test\r\nX-Evil: 1", "/"));
  EXPECT_EQ(0, r.processor.start_http_GET("", "/"));
  EXPECT_EQ("", r.sent());
}

TEST(HttpProcessor, Http10SpeaksItsVersionAndCloses)
{
  recorder r;
  r.processor.set_http10(1);
  ASSERT_EQ(1, r.processor.start_http_GET("h.test", nullptr));
  std::string sent = r.sent();
  EXPECT_EQ(0u, sent.find("GET / HTTP/1.0\r\n"));
  EXPECT_NE(std::string::npos, sent.find("Connection: close\r\n"));
}

struct body_source
{
  tesk_http_data_processor<body_source> processor{this};
  std::vector<std::string> pieces;
  size_t next = 0;

  body_source()
  {
    processor.set_callbacks(nullptr, nullptr, nullptr, nullptr,
                            [](tesk_http_data_processor_oline*, body_source* s, char* buffer, int size) {
                              if (s->next >= s->pieces.size())
                                return -1;
                              const std::string& piece = s->pieces[s->next++];
                              int n = std::min(size, (int)piece.size());
                              memcpy(buffer, piece.data(), n);
                              return n;
                            });
  }
  std::string sent()
  {
    std::string out;
    char block[100];
    int n;
    while ((n = processor.get_tx_data_block(block, sizeof block)) > 0)
      out.append(block, n);
    return out;
  }
};

TEST(HttpProcessor, ChunkedPostBodyEndsWithTheLastChunk)
{
  body_source s;
  s.pieces = {"hello", std::string(20, 'z')};
  s.processor.set_allow_chunked(1);
  ASSERT_EQ(1, s.processor.start_http_POST("h.test", "/form", TESK_HTTP_JSON, -1));
  std::string sent = s.sent();
  EXPECT_NE(std::string::npos, sent.find("Content-Type: application/json; charset=utf-8\r\n"));
  EXPECT_NE(std::string::npos, sent.find("Transfer-Encoding: chunked\r\n"));
  std::string expected_body = "5\r\nhello\r\n14\r\n" + std::string(20, 'z') + "\r\n0\r\n\r\n";
  EXPECT_EQ(expected_body, sent.substr(sent.find("\r\n\r\n") + 4));
}

TEST(HttpProcessor, FixedPostBodyThatEndsEarlyIsAnError)
{
  body_source s;
  s.pieces = {"abc"};
  EXPECT_EQ(0, s.processor.start_http_POST("h.test", "/form", TESK_HTTP_TEXT_PLAIN, 10));
}

TEST(HttpProcessor, FixedPostBodyCarriesItsLength)
{
  body_source s;
  s.pieces = {"abc", "defg"};
  ASSERT_EQ(1, s.processor.start_http_POST("h.test", "/form", TESK_HTTP_TEXT_PLAIN, 7));
  std::string sent = s.sent();
  EXPECT_NE(std::string::npos, sent.find("Content-Length: 7\r\n"));
  EXPECT_EQ("abcdefg", sent.substr(sent.find("\r\n\r\n") + 4));
}

TEST(HttpProcessor, BasicCredentialsAreSentAndCutAt63)
{
  recorder r;
  EXPECT_EQ(1, r.processor.set_basic_authenticaion_credentials("user", "pass"));
  ASSERT_EQ(1, r.processor.start_http_GET("h.test", "/"));
  EXPECT_NE(std::string::npos, r.sent().find("Authorization: Basic dXNlcjpwYXNz\r\n"));
  EXPECT_EQ(0, r.processor.set_basic_authenticaion_credentials(std::string(64, 'u').c_str(), "p"));
}

TEST(HttpCookies, ReceivedCookiesHonourThePrefix)
{
  recorder r;
  ASSERT_EQ(1, r.processor.set_cookie_prefix("rv_"));
  EXPECT_EQ(2, r.processor.extract_received_cookies("rv_session=abc; other=1; RV_theme=dark; rv_=x; =y"));
  EXPECT_STREQ("abc", r.processor.get_received_cookie_value("session"));
  EXPECT_STREQ("dark", r.processor.get_received_cookie_value("THEME"));
  EXPECT_EQ(nullptr, r.processor.get_received_cookie_value("other"));
  EXPECT_EQ(1, r.processor.destroy_received_cookie("session"));
  EXPECT_EQ(nullptr, r.processor.get_received_cookie_value("session"));
  EXPECT_EQ(0, r.processor.set_cookie_prefix(std::string(32, 'p').c_str()));
}

TEST(HttpCookies, OverlongPartsAndTooManyCookiesAreRefused)
{
  recorder r;
  EXPECT_EQ(0, r.processor.create_received_cookie(std::string(64, 'k').c_str(), "v"));
  EXPECT_EQ(0, r.processor.create_received_cookie("k", std::string(256, 'v').c_str()));
  for (int i = 0; i < tesk_http_max_received_cookies; i++)
    ASSERT_EQ(1, r.processor.create_received_cookie(("k" + std::to_string(i)).c_str(), "v"));
  EXPECT_EQ(0, r.processor.create_received_cookie("one_more", "v"));
  // An existing cookie may still change.
  EXPECT_EQ(1, r.processor.create_received_cookie("k0", "new"));
  EXPECT_STREQ("new", r.processor.get_received_cookie_value("k0"));
}

TEST(HttpCookies, OutgoingCookiesAreWrittenAndExpired)
{
  recorder r;
  ASSERT_EQ(1, r.processor.create_outgoing_cookie("id", "42", "h.test", 60, 0));
  ASSERT_EQ(1, r.processor.destroy_outgoing_cookie("gone", "h.test"));
  ASSERT_EQ(1, r.processor.start_http_GET("h.test", "/"));
  std::string sent = r.sent();
  EXPECT_NE(std::string::npos, sent.find("Set-Cookie: id=42; Domain=h.test; Path=/; Max-Age=60; HttpOnly\r\n"));
  EXPECT_NE(std::string::npos, sent.find("Set-Cookie: gone=; Domain=h.test; Path=/; Max-Age=0; HttpOnly\r\n"));
  EXPECT_STREQ("42", r.processor.get_outgoing_cookie_value("ID"));
}

TEST(HttpProcessor, ContentTypeNamesAndIndexes)
{
  struct row { const char* text; int index; };
  for (row c : std::vector<row>{{"text/plain", 1}, {"TEXT/HTML; charset=utf-8", 2},
                                {"application/json;charset=utf-8", 13}, {"application/octet-stream", 14},
                                {"image/png", 99}, {"", 99}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.index, tesk_http_data_processor_oline::try_extract_content_type_index(c.text));
  }
  EXPECT_STREQ("application/rss+xml", tesk_http_data_processor_oline::lookup_content_type_string(12));
  EXPECT_STREQ("binary/unknown", tesk_http_data_processor_oline::lookup_content_type_string(5));
}

TEST(HttpProcessor, VersionNumbers)
{
  struct row { const char* token; int version; };
  for (row c : std::vector<row>{{"HTTP/1.0", 10}, {"http/1.1", 11}, {"HTTP/0.9", 0}, {"HTTP/2", 20},
                                {"HTTP/0", 20}, {"HTTP/", 20}, {"HTTP/1.10", 20}, {"FTP/1.0", 20}}) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(c.version, tesk_http_data_processor_oline::try_extract_http_version_number(c.token));
  }
}

TEST(HttpProcessor, ResetForgetsFailureAndCookies)
{
  recorder r;
  r.processor.create_received_cookie("a", "b");
  EXPECT_EQ(-1, feed(r.processor, "HTTP/1.1 200\r\n\r\n", whole, 0));
  r.processor.reset();
  EXPECT_EQ(0, r.processor.is_failed());
  EXPECT_EQ(nullptr, r.processor.get_received_cookie_value("a"));
  ASSERT_EQ(1, r.processor.start_http_GET("h.test", "/"));
  r.sent();
  EXPECT_EQ(1, feed(r.processor, "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nz", whole, 0));
  EXPECT_EQ("z", r.body);
}

}  // namespace
