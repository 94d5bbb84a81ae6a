#include "support/nginx_server.h"
#include "support/scripted_http_server.h"
#include "support/temp_dir.h"
#include "tesk_socket/http_downloader.h"

#include <gtest/gtest.h>
#include <chrono>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace {

bool exists(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

std::string random_bytes(size_t size, unsigned seed)
{
  std::mt19937 random(seed);
  std::string bytes(size, 0);
  for (char& c : bytes)
    c = (char)(random() & 0xff);
  return bytes;
}

struct progress_log
{
  int calls = 0;
  int last_bytes = -1;
  int last_expected = -2;
};

void record_progress(void* user, int bytes, int expected)
{
  auto* log = static_cast<progress_log*>(user);
  log->calls++;
  log->last_bytes = bytes;
  log->last_expected = expected;
}

class NginxDownload : public testing::Test
{
protected:
  void SetUp() override
  {
    site.write_file("files/big.bin", big);
    site.write_file("files/empty.bin", "");
    site.write_file("files/with space.txt", "spaced");
    server = std::make_unique<nginx_server>(site.path());
    if (!server->running())
      GTEST_SKIP() << "nginx unavailable: " << server->problem();
    ASSERT_EQ(1, downloader.set_connection("127.0.0.1", server->port(), 0));
  }

  temp_dir site;
  temp_dir out;
  std::string big = random_bytes(300000, 3);
  std::unique_ptr<nginx_server> server;
  tesk_http_downloader downloader;
};

TEST_F(NginxDownload, FileArrivesWholeWithProgress)
{
  progress_log log;
  downloader.set_progress_callback(&record_progress);
  downloader.set_user_data(&log);
  std::string target = out.path() + "/big.bin";
  EXPECT_EQ(1, downloader.download("127.0.0.1", "/files/big.bin", target.c_str()));
  EXPECT_EQ(big, out.read_file("big.bin"));
  EXPECT_EQ(200, downloader.get_status());
  EXPECT_EQ((int)big.size(), log.last_bytes);
  EXPECT_EQ((int)big.size(), log.last_expected);
}

TEST_F(NginxDownload, NameWithSpaceIsRequestedEscaped)
{
  std::string target = out.path() + "/spaced.txt";
  EXPECT_EQ(1, downloader.download("127.0.0.1", "/files/with space.txt", target.c_str()));
  EXPECT_EQ("spaced", out.read_file("spaced.txt"));
}

TEST_F(NginxDownload, EmptyFileIsCreatedEmpty)
{
  std::string target = out.path() + "/empty.bin";
  EXPECT_EQ(1, downloader.download("127.0.0.1", "/files/empty.bin", target.c_str()));
  EXPECT_TRUE(exists(target));
  EXPECT_EQ("", out.read_file("empty.bin"));
}

TEST_F(NginxDownload, NotFoundLeavesTheDestinationAlone)
{
  std::string target = out.path() + "/kept.bin";
  EXPECT_EQ(0, downloader.download("127.0.0.1", "/files/missing.bin", target.c_str()));
  EXPECT_FALSE(exists(target));
  out.write_file("kept.bin", "old");
  EXPECT_EQ(0, downloader.download("127.0.0.1", "/files/missing.bin", target.c_str()));
  EXPECT_EQ(404, downloader.get_status());
  EXPECT_EQ("old", out.read_file("kept.bin"));
}

TEST_F(NginxDownload, BodyLargerThanAllowedFailsWithoutAFile)
{
  downloader.set_max_body_bytes((int)big.size() - 1);
  std::string target = out.path() + "/big.bin";
  EXPECT_EQ(0, downloader.download("127.0.0.1", "/files/big.bin", target.c_str()));
  EXPECT_FALSE(exists(target));
}

struct collected
{
  std::string bytes;
};

TEST_F(NginxDownload, CallbackModeDeliversTheBody)
{
  collected sink;
  tesk_http_downloader callback_downloader;
  callback_downloader.set_data_callback([](void* user, const char* bytes, int length) {
    static_cast<collected*>(user)->bytes.append(bytes, length);
    return 1;
  });
  callback_downloader.set_user_data(&sink);
  ASSERT_EQ(1, callback_downloader.set_connection("127.0.0.1", server->port(), 0));
  EXPECT_EQ(1, callback_downloader.download("127.0.0.1", "/files/big.bin"));
  EXPECT_EQ(big, sink.bytes);
  // File mode is refused once a callback is set.
  EXPECT_EQ(0, callback_downloader.download("127.0.0.1", "/files/big.bin", (out.path() + "/x").c_str()));
}

// Responses a real server would not send, from our own scripted peer.
struct misbehaviour_case
{
  const char* name;
  std::function<void(scripted_http_server&, int)> respond;
  int result;
  std::string file;     // contents after a success
};

void PrintTo(const misbehaviour_case& c, std::ostream* out)
{
  *out << c.name;
}

std::string chunked(const std::string& body)
{
  std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (size_t at = 0; at < body.size(); at += 7) {
    std::string piece = body.substr(at, 7);
    char size[16];
    snprintf(size, sizeof size, "%zx;x=y\r\n", piece.size());
    out += size + piece + "\r\n";
  }
  return out + "0\r\nX-Trailer: z\r\n\r\n";
}

const std::string body = "The quick brown fox jumps over the lazy dog, twice over.";

const std::vector<misbehaviour_case> misbehaviour_cases = {
  {"exact_length", [](scripted_http_server&, int fd) { scripted_http_server::send_all(fd, http_response(200, "OK", body)); },
   1, body},
  {"chunked_in_tiny_pieces",
   [](scripted_http_server&, int fd) { scripted_http_server::send_in_pieces(fd, chunked(body), 3); }, 1, body},
  {"body_to_the_close",
   [](scripted_http_server&, int fd) { scripted_http_server::send_all(fd, "HTTP/1.0 200 OK\r\n\r\n" + body); }, 1,
   body},
  {"extra_bytes_after_length",
   [](scripted_http_server&, int fd) { scripted_http_server::send_all(fd, http_response(200, "OK", "abc") + "junk"); },
   1, "abc"},
  {"short_body_then_close",
   [](scripted_http_server&, int fd) {
     scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this");
   },
   0, ""},
  {"chunked_cut_mid_chunk",
   [](scripted_http_server&, int fd) {
     std::string whole = chunked(body);
     scripted_http_server::send_all(fd, whole.substr(0, whole.size() / 2));
   },
   0, ""},
  {"not_found", [](scripted_http_server&, int fd) { scripted_http_server::send_all(fd, http_response(404, "Not Found", "nope")); },
   0, ""},
  {"redirect",
   [](scripted_http_server&, int fd) {
     scripted_http_server::send_all(fd, http_response(301, "Moved", "", "Location: http://127.0.0.1/\r\n"));
   },
   0, ""},
  {"garbage_status_line", [](scripted_http_server&, int fd) { scripted_http_server::send_all(fd, "SSH-2.0-x\r\n\r\n"); }, 0,
   ""},
  {"closed_without_answer", [](scripted_http_server&, int) {}, 0, ""},
  {"stalled_after_headers",
   [](scripted_http_server& server, int fd) {
     scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nab");
     server.wait_for_stop(30000);
   },
   0, ""},
  {"trickle_past_the_deadline",
   [](scripted_http_server& server, int fd) {
     scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
     while (!server.wait_for_stop(50))
       if (!scripted_http_server::send_all(fd, "x"))
         break;
   },
   0, ""},
};

class Misbehaviour : public testing::TestWithParam<misbehaviour_case>
{
};

TEST_P(Misbehaviour, OnlyACompleteOkResponseSucceeds)
{
  const misbehaviour_case& c = GetParam();
  scripted_http_server server([&](scripted_http_server& s, int fd, const std::string&) { c.respond(s, fd); });
  temp_dir out;
  std::string target = out.path() + "/file";
  tesk_http_downloader downloader;
  downloader.set_time_limit_ms(1500);
  ASSERT_EQ(1, downloader.set_connection("127.0.0.1", server.port(), 0));
  EXPECT_EQ(c.result, downloader.download("127.0.0.1", "/file", target.c_str()));
  if (c.result)
    EXPECT_EQ(c.file, out.read_file("file"));
  else
    EXPECT_FALSE(exists(target)) << "a failed download left a file behind";
}

INSTANTIATE_TEST_SUITE_P(Peers, Misbehaviour, testing::ValuesIn(misbehaviour_cases),
                         [](const testing::TestParamInfo<misbehaviour_case>& info) { return info.param.name; });

TEST(HttpDownloader, RequestAsksForTheEscapedPathAndClose)
{
  scripted_http_server server([](scripted_http_server&, int fd, const std::string&) {
    scripted_http_server::send_all(fd, http_response(200, "OK", "x"));
  });
  temp_dir out;
  tesk_http_downloader downloader;
  ASSERT_EQ(1, downloader.set_connection("127.0.0.1", server.port(), 0));
  ASSERT_EQ(1, downloader.download("web.test", "/sound pack/a.ogg", (out.path() + "/a").c_str()));
  ASSERT_EQ(1u, server.requests().size());
  std::string request = server.requests()[0];
  EXPECT_EQ(0u, request.find("GET /sound%20pack/a.ogg HTTP/1.1\r\n"));
  EXPECT_NE(std::string::npos, request.find("\r\nHost: web.test\r\n"));
  EXPECT_NE(std::string::npos, request.find("\r\nConnection: close\r\n"));
}

TEST(HttpDownloader, RefusedConnectionFails)
{
  int port;
  {
    scripted_http_server closed([](scripted_http_server&, int, const std::string&) {});
    port = closed.port();
  }
  temp_dir out;
  tesk_http_downloader downloader;
  ASSERT_EQ(1, downloader.set_connection("127.0.0.1", port, 0));
  EXPECT_EQ(0, downloader.download("127.0.0.1", "/", (out.path() + "/x").c_str()));
}

TEST(HttpDownloader, MissingArgumentsAreRefused)
{
  tesk_http_downloader downloader;
  EXPECT_EQ(0, downloader.set_connection(nullptr, 80, 0));
  EXPECT_EQ(0, downloader.download(nullptr, "/", "/tmp/x"));
  EXPECT_EQ(0, downloader.download("h", nullptr, "/tmp/x"));
  EXPECT_EQ(0, downloader.download("h", "/", nullptr));
  EXPECT_EQ(0, downloader.download("h", "/"));
}

}  // namespace

// A server that goes quiet is given up after the idle limit, not after the whole
// transfer's limit (ten minutes by default), wherever in the response it stops.
TEST(HttpDownloader, QuietServerFailsAtTheIdleLimit)
{
  struct row { const char* name; std::string sent_before_silence; } rows[] = {
    {"nothing", ""},
    {"status_line_only", "HTTP/1.1 200 OK\r\n"},
    {"headers_and_part_of_the_body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
    {"inside_a_chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8\r\nabc"},
  };
  for (const row& r : rows) {
    scripted_http_server server([&](scripted_http_server& s, int fd, const std::string&) {
      scripted_http_server::send_all(fd, r.sent_before_silence);
      s.wait_for_stop(60000);
    });
    temp_dir out;
    tesk_http_downloader downloader;
    downloader.set_time_limit_ms(60000);
    downloader.set_idle_limit_ms(300);
    ASSERT_EQ(1, downloader.set_connection("127.0.0.1", server.port(), 0));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, downloader.download("127.0.0.1", "/file", (out.path() + "/file").c_str())) << r.name;
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(10)) << r.name;
    EXPECT_FALSE(exists(out.path() + "/file")) << r.name;
  }
}
