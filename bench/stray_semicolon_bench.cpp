// How much a server that forgets to double the ";" of its colour sequences slows
// the client down: 4 MB of coloured game text through the stream decoder and the
// main output's interpreter, once as it should be sent and once with raw ";" in
// every colour sequence, at the most verbose debug level with the log in a real
// file. The stray stream should drain within twice the time of the clean one.
#include "client/decoder/stream_decoder.h"
#include "client/output/ansi_output.h"
#include "tesk_client_core/debug_log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int read_piece = 10000;
constexpr size_t stream_bytes = 4 * 1024 * 1024;

class output_executor : public tesk_stream_executor
{
public:
  explicit output_executor(tesk_ansi_output& output) : output_(output) {}
  void clear_all_displays_changed_flag() override {}
  void update_all_displays_changed_flag() override {}
  void display_socket_data(const char* text, int length) override { output_.display_socket_data(text, length); }
  void process_tagged_data(const char*, const char*, int) override {}
  void ring_bell() override {}
  void enable_local_echo() override {}
  void disable_local_echo() override {}

private:
  tesk_ansi_output& output_;
};

// Lines of words, each in a colour set as bold plus colour in one sequence. With
// stray, the sequences carry a raw ";" ("ESC[1;31m"); otherwise the doubled ";;".
std::string game_stream(bool stray)
{
  static const char* const words[] = {"the", "goblin", "swings", "at", "you", "and", "misses",
                                      "a", "cold", "wind", "blows", "from", "north", "gate"};
  std::mt19937 random(11);
  std::string separator = stray ? ";" : ";;";
  std::string out;
  while (out.size() < stream_bytes) {
    out += "\x1b[1" + separator + "3" + std::to_string(1 + random() % 7) + "m";
    for (int w = 0; w < 10; w++)
      out += std::string(words[random() % 14]) + " ";
    out += "\x1b[0m\r\n";
  }
  return out;
}

void run(benchmark::State& state, const std::string& stream)
{
  char path[] = "/tmp/ruvane-stray-bench-XXXXXX";
  int fd = mkstemp(path);
  if (fd >= 0)
    close(fd);
  unlink(path);
  tesk_client_set_debug_logfile_name(path);
  tesk_client_debug_log_level = 3;
  long long log_bytes = 0;
  for (auto _ : state) {
    tesk_text_view view;
    int widths[256];
    for (int i = 0; i < 256; i++)
      widths[i] = i >= 32 && i < 127 ? 8 : 0;
    view.set_metrics(widths, 14);
    view.resize(800, 600);
    tesk_ansi_output output(view);
    output_executor executor(output);
    tesk_stream_decoder decoder(executor);
    for (size_t at = 0; at < stream.size(); at += read_piece) {
      size_t n = std::min<size_t>(read_piece, stream.size() - at);
      decoder.process_socket_data(stream.data() + at, (int)n);
    }
    benchmark::DoNotOptimize(view.last_line());
  }
  FILE* log = fopen(path, "rb");
  if (log) {
    fseek(log, 0, SEEK_END);
    log_bytes = ftell(log);
    fclose(log);
  }
  tesk_client_debug_logfile_close();
  unlink(path);
  std::string rotated = std::string(path) + ".1";
  unlink(rotated.c_str());
  tesk_client_debug_log_level = 1;
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)stream.size());
  state.counters["log_bytes"] = (double)log_bytes;
}

void BM_clean_colour_stream(benchmark::State& state)
{
  static const std::string stream = game_stream(false);
  run(state, stream);
}

void BM_stray_semicolon_stream(benchmark::State& state)
{
  static const std::string stream = game_stream(true);
  run(state, stream);
}

}  // namespace

BENCHMARK(BM_clean_colour_stream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stray_semicolon_stream)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
