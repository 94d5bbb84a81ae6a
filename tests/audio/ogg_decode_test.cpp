#include "client/audio/ogg_decode.h"
#include "support/log_capture.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"

#include <ogg/ogg.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// One folder of real files for the whole suite: synthesising them takes a while.
class OggDecode : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    if (!sound_tools_available())
      return;
    files = new temp_dir;
    const std::string& d = files->path();
    made = make_ogg_tone(d + "/stereo.ogg", 1, 44100, 2) && make_ogg_tone(d + "/mono.ogg", 0.5, 44100, 1) &&
           make_ogg_tone(d + "/ten.ogg", 10, 44100, 2) && make_ogg_tone(d + "/eleven.ogg", 11, 44100, 2) &&
           make_ogg_tone(d + "/rate48.ogg", 1, 48000, 2);
    files->write_file("text.ogg", "This is not a sound at all, just words.\n");
    std::string stereo = files->read_file("stereo.ogg");
    std::string ten = files->read_file("ten.ogg");
    files->write_file("truncated.ogg", ten.substr(0, ten.size() / 2));
    files->write_file("header_only.ogg", stereo.substr(0, 200));
  }
  static void TearDownTestSuite()
  {
    delete files;
    files = nullptr;
  }
  void SetUp() override
  {
    if (!made)
      GTEST_SKIP() << "sox cannot make Ogg files here (scripts/deps test)";
  }
  static std::string path(const char* name) { return files->path() + "/" + name; }

  static temp_dir* files;
  static bool made;
};
temp_dir* OggDecode::files = nullptr;
bool OggDecode::made = false;

struct decode_case
{
  const char* name;
  const char* file;
  int max_size;
  int result;
  long size;      // bytes decoded on success; -1: any amount
  int rate;
  int channels;
  const char* notice;
};

class OggDecodeFile : public OggDecode, public testing::WithParamInterface<decode_case>
{
};

TEST_P(OggDecodeFile, ResultAndOutput)
{
  const decode_case& c = GetParam();
  log_capture log;
  tesk_oggdec_output out;
  ASSERT_EQ(c.result, tesk_ogg_decode_from_file_to_memory(path(c.file).c_str(), c.max_size, &out));
  if (c.result == TESK_OGG_OK) {
    if (c.size >= 0) {
      EXPECT_EQ(c.size, out.size);
    }
    EXPECT_NE(nullptr, out.data);
    EXPECT_EQ(c.rate, out.rate);
    EXPECT_EQ(c.channels, out.channels);
  } else {
    EXPECT_EQ(nullptr, out.data);
  }
  EXPECT_TRUE(log.contains(c.notice)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
  Files, OggDecodeFile,
  testing::Values(
    decode_case{"stereo_second", "stereo.ogg", 1764000, TESK_OGG_OK, 176400, 44100, 2, ""},
    decode_case{"mono_half_second", "mono.ogg", 1764000, TESK_OGG_OK, 44100, 44100, 1, ""},
    decode_case{"ten_seconds_at_the_limit", "ten.ogg", 1764000, TESK_OGG_OK, 1764000, 44100, 2, ""},
    decode_case{"ten_seconds_one_byte_short", "ten.ogg", 1763999, TESK_OGG_TOO_LARGE, 0, 0, 0,
                "file is too large for constraint, estimated size 1764000."},
    decode_case{"eleven_seconds", "eleven.ogg", 1764000, TESK_OGG_TOO_LARGE, 0, 0, 0,
                "file is too large for constraint, estimated size 1940400."},
    decode_case{"other_rate_decodes_with_its_rate", "rate48.ogg", 1764000, TESK_OGG_OK, 192000, 48000, 2, ""},
    decode_case{"limit_below_1024", "stereo.ogg", 1000, TESK_OGG_TOO_LARGE, 0, 0, 0,
                "max size smaller than 1024 bytes."},
    decode_case{"text_named_ogg", "text.ogg", 1764000, TESK_OGG_BAD_STREAM, 0, 0, 0, "not an Ogg bitstream?"},
    decode_case{"header_only", "header_only.ogg", 1764000, TESK_OGG_BAD_STREAM, 0, 0, 0, "not an Ogg bitstream?"},
    decode_case{"truncated_keeps_what_decoded", "truncated.ogg", 1764000, TESK_OGG_OK, -1, 44100, 2, ""},
    decode_case{"missing", "missing.ogg", 1764000, TESK_OGG_CANNOT_OPEN, 0, 0, 0,
                "unable to open file '"}),
  [](const testing::TestParamInfo<decode_case>& info) { return std::string(info.param.name); });

TEST_F(OggDecode, LimitBelow1024NeverOpensTheFile)
{
  log_capture log;
  tesk_oggdec_output out;
  EXPECT_EQ(TESK_OGG_TOO_LARGE, tesk_ogg_decode_from_file_to_memory("/no/such/file.ogg", 1000, &out));
  EXPECT_FALSE(log.contains("unable to open"));
}

TEST_F(OggDecode, TruncatedFileKeepsWhatDecoded)
{
  tesk_oggdec_output out;
  ASSERT_EQ(TESK_OGG_OK, tesk_ogg_decode_from_file_to_memory(path("truncated.ogg").c_str(), 1764000, &out));
  EXPECT_GT(out.size, 0);
  EXPECT_LT(out.size, 1764000);
  EXPECT_EQ(0, out.size % 4);
}

// Rewrites the granule position of the last page, keeping the page's checksum right.
std::string with_last_granule(const std::string& file, int64_t granule)
{
  std::string bytes = file;
  size_t last = bytes.rfind("OggS");
  memcpy(&bytes[last + 6], &granule, sizeof granule);
  ogg_page page;
  page.header = (unsigned char*)&bytes[last];
  int segments = (unsigned char)bytes[last + 26];
  page.header_len = 27 + segments;
  page.body_len = 0;
  for (int i = 0; i < segments; i++)
    page.body_len += (unsigned char)bytes[last + 27 + i];
  page.body = page.header + page.header_len;
  ogg_page_checksum_set(&page);
  return bytes;
}

TEST_F(OggDecode, StreamLongerThanItsStatedLengthIsCutToTheBuffer)
{
  // The last page claims one frame; the stream holds a second of them.
  files->write_file("one_frame.ogg", with_last_granule(files->read_file("stereo.ogg"), 1));
  log_capture log;
  tesk_oggdec_output out;
  ASSERT_EQ(TESK_OGG_OK, tesk_ogg_decode_from_file_to_memory(path("one_frame.ogg").c_str(), 1764000, &out));
  EXPECT_EQ(4, out.size);
  EXPECT_TRUE(log.contains("read data past end of buffer?  Got ")) << log.text();
  EXPECT_TRUE(log.contains(", expected 4.")) << log.text();
}

// A buffer of one constant sample value.
void fill(tesk_oggdec_output& out, int rate, int channels, int samples, short value)
{
  out.release();
  out.data = (unsigned char*)malloc(samples * 2);
  out.size = samples * 2;
  out.rate = rate;
  out.channels = channels;
  for (int i = 0; i < samples; i++)
    ((short*)out.data)[i] = value;
}

short at(const tesk_oggdec_output& out, long i)
{
  return ((short*)out.data)[i];
}

struct fade_case
{
  const char* name;
  int channels;
  int ms;
  int samples;
  int touched;   // samples ramped at each end; 0: nothing changes
};

class Fades : public testing::TestWithParam<fade_case>
{
};

TEST_P(Fades, RampBothEnds)
{
  const fade_case& c = GetParam();
  tesk_oggdec_output out;
  fill(out, 44100, c.channels, c.samples, 1000);
  out.apply_audio_fadein(c.ms);
  out.apply_audio_fadeout(c.ms);
  long last = c.samples - 1;
  if (c.touched == 0) {
    for (long i = 0; i < c.samples; i++)
      ASSERT_EQ(1000, at(out, i)) << i;
    return;
  }
  EXPECT_EQ(0, at(out, 0));
  EXPECT_EQ(0, at(out, last));
  EXPECT_EQ(1000 / c.touched, at(out, 1));
  EXPECT_EQ(1000 * (c.touched - 1) / c.touched, at(out, c.touched - 1));
  EXPECT_EQ(1000, at(out, c.touched));
  EXPECT_EQ(1000, at(out, last - c.touched));
  EXPECT_EQ(1000 * (c.touched - 1) / c.touched, at(out, last - c.touched + 1));
}

INSTANTIATE_TEST_SUITE_P(
  Ramps, Fades,
  testing::Values(fade_case{"mono_5ms", 1, 5, 44100, 220}, fade_case{"stereo_5ms", 2, 5, 88200, 441},
                  fade_case{"zero_ms", 1, 0, 1000, 0}, fade_case{"longer_than_the_sound", 1, 5, 200, 0},
                  fade_case{"negative_ms", 2, -5, 1000, 0}),
  [](const testing::TestParamInfo<fade_case>& info) { return std::string(info.param.name); });

TEST(FadesWithoutData, DoNothing)
{
  tesk_oggdec_output out;
  out.rate = 44100;
  out.channels = 2;
  out.apply_audio_fadein(5);
  out.apply_audio_fadeout(5);
  EXPECT_EQ(nullptr, out.data);
}

}  // namespace
