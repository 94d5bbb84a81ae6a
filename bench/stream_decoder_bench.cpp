// Throughput of the server stream decoder on a game-like stream and on plain text,
// fed in the 10000-byte pieces the connection reads.
#include "client/decoder/stream_decoder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int read_piece = 10000;
constexpr int stream_lines = 20000;

class counting_executor : public tesk_stream_executor
{
public:
  long long text_bytes = 0;
  long long tags = 0;

  void clear_all_displays_changed_flag() override {}
  void update_all_displays_changed_flag() override {}
  void display_socket_data(const char*, int length) override { text_bytes += length; }
  void process_tagged_data(const char*, const char*, int length) override { tags += 1 + length; }
  void ring_bell() override {}
  void enable_local_echo() override {}
  void disable_local_echo() override {}
};

// Coloured lines of 40 to 100 visible characters, a status tag every 20 lines and
// an escaped semicolon in about one line of eight.
std::string game_stream()
{
  static const char* const colours[] = {"\x1b[0m", "\x1b[1m\x1b[31m", "\x1b[32m", "\x1b[1m\x1b[33m",
                                        "\x1b[36m", "\x1b[37m"};
  static const char* const words[] = {"the", "goblin", "swings", "at", "you", "and", "misses",
                                      "a", "cold", "wind", "blows", "from", "north", "gate"};
  std::mt19937 random(7);
  std::string out;
  for (int line = 0; line < stream_lines; line++) {
    if (line % 20 == 19)
      out += ";shp;" + std::to_string(random() % 500) + " 500 120 120 80 80;ehp;";
    out += colours[random() % 6];
    int visible = 40 + (int)(random() % 61);
    std::string text;
    while ((int)text.size() < visible) {
      text += words[random() % 14];
      text += random() % 8 == 0 ? ";; " : " ";
    }
    text.resize(visible);
    out += text + "\x1b[0m\r\n";
  }
  return out;
}

std::string plain_stream()
{
  std::string line(78, 'p');
  std::string out;
  for (int i = 0; i < stream_lines; i++)
    out += line + "\r\n";
  return out;
}

void run(benchmark::State& state, const std::string& stream)
{
  counting_executor executor;
  tesk_stream_decoder decoder(executor);
  for (auto _ : state) {
    for (size_t at = 0; at < stream.size(); at += read_piece) {
      size_t n = std::min<size_t>(read_piece, stream.size() - at);
      decoder.process_socket_data(stream.data() + at, (int)n);
    }
    benchmark::DoNotOptimize(executor.text_bytes);
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)stream.size());
  state.counters["lines/s"] =
      benchmark::Counter((double)state.iterations() * stream_lines, benchmark::Counter::kIsRate);
}

void BM_decode_game_stream(benchmark::State& state)
{
  static const std::string stream = game_stream();
  run(state, stream);
}

void BM_decode_plain_text(benchmark::State& state)
{
  static const std::string stream = plain_stream();
  run(state, stream);
}

}  // namespace

BENCHMARK(BM_decode_game_stream);
BENCHMARK(BM_decode_plain_text);
BENCHMARK_MAIN();
