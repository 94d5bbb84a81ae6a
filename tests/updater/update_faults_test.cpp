// The sound pack update against a web server that misbehaves and a disk that
// fills up: the installed files and the local manifest stay as they were, the
// failure is reported, nothing hangs, and a later run with the faults gone works.
#include "support/file_size_limit.h"
#include "support/scripted_http_server.h"
#include "support/temp_dir.h"
#include "tesk_updater/soundpack_update.h"
#include "updater/gzip_for_tests.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string old_bell = "the old bell, a sound the player already has";
const std::string new_bell = "the new bell, longer than the old one by a good many bytes, rung twice";
const std::string old_token = "0000000000000000000a";
const std::string new_token = "0000000000000000000b";

std::string manifest_for(const std::string& token, const std::string& contents)
{
  return token + " " + std::to_string(contents.size()) + " bell.ogg\n";
}

std::string chunk_header(size_t size)
{
  char text[32];
  snprintf(text, sizeof text, "%zx\r\n", size);
  return text;
}

// How the server answers one request; the default serves the new version honestly.
typedef std::function<void(scripted_http_server&, int fd)> answer;

struct fault_row
{
  const char* name;
  int on_manifest;          // the fault hits the manifest, else the sound file
  answer respond;
};

void PrintTo(const fault_row& row, std::ostream* out)
{
  *out << row.name;
}

// Holds the connection without a word until the client gives up and closes it
// (then the server is free for the next run), or the test ends.
void stall(scripted_http_server& server, int fd)
{
  char byte;
  while (!server.wait_for_stop(20))
    if (recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
      return;
}

// Faults in a body of the given bytes.
std::vector<fault_row> faults_for(const std::string& body, int on_manifest)
{
  const std::string half = body.substr(0, body.size() / 2);
  return {
    {"length_too_long", on_manifest,
     [=](scripted_http_server&, int fd) {
       scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size() + 40) +
                                            "\r\n\r\n" + body);
     }},
    {"length_too_short", on_manifest,
     [=](scripted_http_server&, int fd) { scripted_http_server::send_all(fd, http_response(200, "OK", half)); }},
    {"chunk_size_larger_than_sent", on_manifest,
     [=](scripted_http_server&, int fd) {
       scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                            chunk_header(body.size() + 16) + body + "\r\n0\r\n\r\n");
     }},
    {"chunk_size_not_a_number", on_manifest,
     [=](scripted_http_server&, int fd) {
       scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + body +
                                            "\r\n0\r\n\r\n");
     }},
    {"last_chunk_missing", on_manifest,
     [=](scripted_http_server&, int fd) {
       scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                            chunk_header(body.size()) + body + "\r\n");
     }},
    {"cut_mid_body", on_manifest,
     [=](scripted_http_server&, int fd) {
       scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                            "\r\n\r\n" + half);
     }},
    {"stalled_after_headers", on_manifest,
     [=](scripted_http_server& server, int fd) {
       scripted_http_server::send_all(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                            "\r\n\r\n" + half);
       stall(server, fd);
     }},
    {"silent", on_manifest, stall},
  };
}

class UpdateFaults : public testing::TestWithParam<fault_row>
{
protected:
  void SetUp() override
  {
    server = std::make_unique<scripted_http_server>(
      [this](scripted_http_server& s, int fd, const std::string& request) { respond(s, fd, request); });
    setenv("RUVANE_WEB", ("127.0.0.1:" + std::to_string(server->port())).c_str(), 1);
    pack = config.path() + "/soundpack";
    hooks.transfer_time_limit_ms = 1500;
    hooks.user = this;
    hooks.print = [](void* user, const char* text) {
      UpdateFaults* self = static_cast<UpdateFaults*>(user);
      std::lock_guard<std::mutex> lock(self->mutex);
      self->printed += std::string(text) + "\n";
    };
  }
  void TearDown() override
  {
    server.reset();
    unsetenv("RUVANE_WEB");
  }

  void respond(scripted_http_server& s, int fd, const std::string& request)
  {
    bool manifest = request.find(tesk_soundpack_remote_manifest) != std::string::npos;
    answer faulty;
    std::string body;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (fault && manifest == (fault_on_manifest != 0))
        faulty = fault;
      body = manifest ? gzip_for_tests(served_manifest) : served_bell;
    }
    if (faulty)
      faulty(s, fd);
    else
      scripted_http_server::send_all(fd, http_response(200, "OK", body));
  }

  void serve(const std::string& token, const std::string& bell)
  {
    std::lock_guard<std::mutex> lock(mutex);
    served_manifest = manifest_for(token, bell);
    served_bell = bell;
  }

  void set_fault(const answer& respond, int on_manifest)
  {
    std::lock_guard<std::mutex> lock(mutex);
    fault = respond;
    fault_on_manifest = on_manifest;
  }

  int run() { return tesk_soundpack_update_run(pack.c_str(), hooks, &report); }

  std::string read(const std::string& name) { return config.read_file("soundpack/" + name); }

  // The old version installed by an honest run, as a player's folder would hold it.
  void install_old_version()
  {
    serve(old_token, old_bell);
    ASSERT_EQ(TESK_UPDATE_OK, run());
    ASSERT_EQ(old_bell, read("bell.ogg"));
    recorded = read(tesk_soundpack_manifest_name);
    ASSERT_NE(std::string::npos, recorded.find(old_token));
  }

  void expect_old_version_intact()
  {
    EXPECT_EQ(old_bell, read("bell.ogg"));
    EXPECT_EQ(recorded, read(tesk_soundpack_manifest_name));
    std::error_code error;
    EXPECT_FALSE(fs::exists(pack + "/" + tesk_soundpack_temp_name, error) &&
                 fs::file_size(pack + "/" + tesk_soundpack_temp_name, error) > 0)
      << "a partial download was left behind";
  }

  void expect_retry_installs_new_version()
  {
    set_fault(nullptr, 0);
    ASSERT_EQ(TESK_UPDATE_OK, run());
    EXPECT_EQ(1, report.updated);
    EXPECT_EQ(0, report.download_failures);
    EXPECT_EQ(new_bell, read("bell.ogg"));
    EXPECT_NE(std::string::npos, read(tesk_soundpack_manifest_name).find(new_token));
  }

  std::string printed_text()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return printed;
  }

  temp_dir config;
  std::string pack;
  std::string recorded;
  std::unique_ptr<scripted_http_server> server;
  tesk_soundpack_update_hooks hooks;
  tesk_soundpack_update_report report;

  std::mutex mutex;
  std::string printed;
  std::string served_manifest;
  std::string served_bell;
  answer fault;
  int fault_on_manifest = 0;
};

std::vector<fault_row> all_faults()
{
  std::vector<fault_row> rows = faults_for(new_bell, 0);
  std::string manifest = gzip_for_tests(manifest_for(new_token, new_bell));
  for (fault_row row : faults_for(manifest, 1))
    rows.push_back(row);
  // A gzip stream cut short, delivered with an honest length: the lines it yields
  // may end in the middle of a name and must not be taken for a manifest.
  rows.push_back({"gzip_truncated", 1, [](scripted_http_server&, int fd) {
                    std::string whole = gzip_for_tests(manifest_for(new_token, new_bell) + manifest_for(new_token, new_bell));
                    scripted_http_server::send_all(fd, http_response(200, "OK", whole.substr(0, whole.size() - 12)));
                  }});
  rows.push_back({"gzip_corrupt", 1, [](scripted_http_server&, int fd) {
                    std::string whole = gzip_for_tests(manifest_for(new_token, new_bell));
                    whole[whole.size() / 2] ^= 0x5a;
                    scripted_http_server::send_all(fd, http_response(200, "OK", whole));
                  }});
  return rows;
}

}  // namespace

TEST_P(UpdateFaults, OldFilesAreKeptTheFailureIsReportedAndARetryWorks)
{
  const fault_row& row = GetParam();
  install_old_version();
  serve(new_token, new_bell);
  set_fault(row.respond, row.on_manifest);

  auto start = std::chrono::steady_clock::now();
  int result = run();
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 20) << "the update waited on a stalled server";
  if (row.on_manifest) {
    EXPECT_EQ(TESK_UPDATE_NO_REMOTE_MANIFEST, result);
    EXPECT_NE(std::string::npos, printed_text().find("Error fetching update file 'file_manifest_audio.txt.gz'"))
      << printed_text();
  } else {
    EXPECT_EQ(TESK_UPDATE_OK, result);
    EXPECT_EQ(1, report.download_failures);
    EXPECT_EQ(0, report.updated);
    EXPECT_NE(std::string::npos, printed_text().find("Unable to update file 'bell.ogg'")) << printed_text();
  }
  expect_old_version_intact();
  expect_retry_installs_new_version();
}

INSTANTIATE_TEST_SUITE_P(Server, UpdateFaults, testing::ValuesIn(all_faults()),
                         [](const testing::TestParamInfo<fault_row>& info) {
                           return std::string(info.param.on_manifest ? "manifest_" : "file_") + info.param.name;
                         });

// Every write past a byte count fails, as on a full disk: at each count the
// installed file and the local manifest are old or new, never damaged, and the
// run says so; with space again the next run completes the update.
TEST_F(UpdateFaults, FullDiskAtAnyByteKeepsTheOldVersionUntilARetry)
{
  install_old_version();
  serve(new_token, new_bell);
  int failures = 0;
  for (rlim_t limit = 0; limit < new_bell.size() + recorded.size() + 40; limit += 7) {
    SCOPED_TRACE(limit);
    int result;
    {
      file_size_limit full(limit);
      result = run();
    }
    std::string bell = read("bell.ogg");
    std::string manifest = read(tesk_soundpack_manifest_name);
    if (bell == old_bell) {
      failures++;
      EXPECT_TRUE(result != TESK_UPDATE_OK || report.download_failures + report.other_errors > 0);
      EXPECT_EQ(std::string::npos, manifest.find(new_token)) << "the manifest records a file that is not there";
    } else {
      EXPECT_EQ(new_bell, bell);
    }
    if (bell == new_bell && manifest.find(new_token) != std::string::npos)
      break;   // the limit is large enough for the whole update
  }
  EXPECT_GT(failures, 0);
  ASSERT_EQ(TESK_UPDATE_OK, run());
  EXPECT_EQ(new_bell, read("bell.ogg"));
  EXPECT_NE(std::string::npos, read(tesk_soundpack_manifest_name).find(new_token));
}
