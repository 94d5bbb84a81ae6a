// Replays every saved fuzz input of the stream decoder, crash inputs included,
// through the same model comparison the fuzz harness makes.
#include "fuzz/stream_decoder_check.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(StreamDecoderCorpus, EverySavedInputAgreesWithTheModel)
{
  log_capture log(2);
  std::filesystem::path folder = std::filesystem::path(RUVANE_SOURCE_DIR) / "fuzz/corpus/stream_decoder";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ("", stream_decoder_check::check((const uint8_t*)input.data(), input.size()));
    replayed++;
  }
  EXPECT_LT(0, replayed);
}
