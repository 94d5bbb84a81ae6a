#include "support/scripted_http_server.h"
#include "tesk_updater/remote_manifest.h"
#include "updater/gzip_for_tests.h"

#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

namespace {

// Feeds compressed bytes in random pieces, as a network would deliver them.
int feed(http_fetch_remote_manifest_data& remote, const std::string& compressed, unsigned seed)
{
  remote.start();
  std::mt19937 random(seed);
  for (size_t at = 0; at < compressed.size();) {
    size_t piece = std::min(compressed.size() - at, (size_t)(random() % 300 + 1));
    if (!remote.add_compressed(compressed.data() + at, (int)piece))
      return 0;
    at += piece;
  }
  return remote.finish();
}

TEST(RemoteManifest, LinesInAnySplitWithCrLfAndNoFinalNewline)
{
  std::string text = "# list\r\n0123456789abcdef 5 a.ogg\r\n\r\n0123456789abcdef 7 dir/b c.ogg";
  std::string compressed = gzip_for_tests(text);
  for (unsigned seed = 1; seed <= 10; seed++) {
    http_fetch_remote_manifest_data remote;
    ASSERT_EQ(1, feed(remote, compressed, seed));
    ASSERT_EQ(2, remote.count());
    EXPECT_EQ("a.ogg", remote.get_entries()[0]->name);
    EXPECT_EQ("dir/b c.ogg", remote.get_entries()[1]->name);
    EXPECT_EQ(7, remote.get_entries()[1]->size);
  }
}

TEST(RemoteManifest, RefusedInputs)
{
  std::string good = gzip_for_tests("0123456789 1 a\n");
  std::string bomb_text;
  while (bomb_text.size() <= (size_t)mzu_max_inflated_manifest)
    bomb_text += "# padding padding padding padding padding padding padding padding\n";
  std::string too_many;
  for (int i = 0; i <= mzu_max_manifest_entries; i++)
    too_many += "0123456789 1 f" + std::to_string(i) + "\n";
  struct row { const char* name; std::string compressed; };
  std::vector<row> rows = {
    {"gzip_bomb", gzip_for_tests(bomb_text)},
    {"too_many_entries", gzip_for_tests(too_many)},
    {"malformed_line", gzip_for_tests("0123456789 1 a\nbroken line\n0123456789 1 b\n")},
    {"overlong_line", gzip_for_tests("0123456789 1 " + std::string(mzu_max_line_length, 'x') + "\n")},
    {"truncated_stream", good.substr(0, good.size() - 6)},
    {"not_compressed", "0123456789 1 a\n"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.name);
    http_fetch_remote_manifest_data remote;
    EXPECT_EQ(0, feed(remote, c.compressed, 3));
  }
}

TEST(RemoteManifest, FetchUsesTheGivenPort)
{
  std::string compressed = gzip_for_tests("0123456789abcdef 3 one.ogg\n0123456789abcdef 4 two.ogg\n");
  scripted_http_server server([&](scripted_http_server&, int fd, const std::string&) {
    scripted_http_server::send_in_pieces(fd, http_response(200, "OK", compressed), 5);
  });
  http_fetch_remote_manifest_data remote;
  EXPECT_EQ(2, remote.fetch("127.0.0.1", server.port(), 0, "/soundpack/file_manifest_audio.txt.gz"));
  EXPECT_EQ(0u, server.requests()[0].find("GET /soundpack/file_manifest_audio.txt.gz HTTP/1.1\r\n"));
}

TEST(RemoteManifest, FailedDownloadGivesNoEntries)
{
  std::string compressed = gzip_for_tests("0123456789abcdef 3 one.ogg\n");
  scripted_http_server server([&](scripted_http_server&, int fd, const std::string&) {
    std::string response = http_response(200, "OK", compressed);
    scripted_http_server::send_all(fd, response.substr(0, response.size() - 4));
  });
  http_fetch_remote_manifest_data remote;
  EXPECT_EQ(-1, remote.fetch("127.0.0.1", server.port(), 0, "/m.gz"));
  EXPECT_EQ(0, remote.count());
}

}  // namespace
