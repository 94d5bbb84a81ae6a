// The paint path of a panel: software drawing into our bitmap, then the copy into the
// toolkit's bitmap and onto a window. The 20-ms tick must leave most of its time free.
#include "tesk_video/colors.h"
#include "tesk_wx/bitmap.h"
#include "tesk_wx/font.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <memory>
#include <string>

namespace {

constexpr int full_hd_width = 1920;
constexpr int full_hd_height = 1080;
// The main window's size at start-up.
constexpr int window_width = 984;
constexpr int window_height = 728;

std::unique_ptr<tesk_font> bench_font;

tesk_font* font()
{
  if (!bench_font)
    bench_font = std::make_unique<tesk_font>(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                                             false, "DejaVu Sans Mono", wxFONTENCODING_DEFAULT);
  return bench_font.get();
}

// Fills the bitmap with lines of printable text, as a full output pane would be.
// A screen of text, drawn on its own background (opaque) or over what is there, as the
// output window draws it (transparent).
void draw_text_screen(tesk_bitmap& b, int transparent = 0)
{
  int cell_w = 0, cell_h = 0;
  font()->GetCharacterSize('M', &cell_w, &cell_h);
  int columns = b.GetWidth() / cell_w + 1;
  std::string line;
  for (int i = 0; i < columns; i++)
    line += (char)(33 + i % 94);
  for (int y = 0; y < b.GetHeight(); y += cell_h)
    if (transparent)
      b.RenderTextTransparent(font(), line.c_str(), 0, y, tesk_LIGHT_GREY);
    else
      b.RenderText(font(), line.c_str(), 0, y, tesk_LIGHT_GREY, tesk_BLACK);
}

void BM_Clear(benchmark::State& state)
{
  tesk_bitmap b(full_hd_width, full_hd_height);
  for (auto _ : state) {
    b.Clear(tesk_DARK_GREY);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * full_hd_width * full_hd_height);
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

void BM_FilledRectangle(benchmark::State& state)
{
  tesk_bitmap b(full_hd_width, full_hd_height);
  for (auto _ : state) {
    b.DrawFilledRectangle(0, 0, full_hd_width - 1, full_hd_height - 1, tesk_BLUE);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * full_hd_width * full_hd_height);
}
BENCHMARK(BM_FilledRectangle)->Unit(benchmark::kMicrosecond);

void BM_YGradient(benchmark::State& state)
{
  tesk_bitmap b(full_hd_width, full_hd_height);
  for (auto _ : state) {
    b.DrawYGradientRectangle(0, 0, full_hd_width - 1, full_hd_height - 1, tesk_BLACK, tesk_CYAN);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * full_hd_width * full_hd_height);
}
BENCHMARK(BM_YGradient)->Unit(benchmark::kMicrosecond);

void BM_Blit(benchmark::State& state)
{
  tesk_bitmap source(full_hd_width, full_hd_height);
  source.Clear(tesk_GREEN);
  tesk_bitmap b(full_hd_width, full_hd_height);
  for (auto _ : state) {
    b.DrawBitmapIgnoreAlpha(source, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * full_hd_width * full_hd_height);
}
BENCHMARK(BM_Blit)->Unit(benchmark::kMicrosecond);

void BM_AlphaBlit(benchmark::State& state)
{
  tesk_bitmap source(full_hd_width, full_hd_height);
  source.Clear(tesk_GREEN);
  tesk_bitmap b(full_hd_width, full_hd_height);
  for (auto _ : state) {
    b.DrawBitmapUseAlpha(source, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * full_hd_width * full_hd_height);
}
BENCHMARK(BM_AlphaBlit)->Unit(benchmark::kMicrosecond);

void BM_TextScreen(benchmark::State& state)
{
  tesk_bitmap b(full_hd_width, full_hd_height);
  int cell_w = 0, cell_h = 0;
  font()->GetCharacterSize('M', &cell_w, &cell_h);
  long long glyphs = (long long)(full_hd_width / cell_w + 1) * ((full_hd_height + cell_h - 1) / cell_h);
  for (auto _ : state) {
    draw_text_screen(b);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * glyphs);
}
BENCHMARK(BM_TextScreen)->Unit(benchmark::kMicrosecond);

void BM_TextScreenTransparent(benchmark::State& state)
{
  tesk_bitmap b(full_hd_width, full_hd_height);
  b.Clear(tesk_BLACK);
  int cell_w = 0, cell_h = 0;
  font()->GetCharacterSize('M', &cell_w, &cell_h);
  long long glyphs = (long long)(full_hd_width / cell_w + 1) * ((full_hd_height + cell_h - 1) / cell_h);
  for (auto _ : state) {
    draw_text_screen(b, 1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * glyphs);
}
BENCHMARK(BM_TextScreenTransparent)->Unit(benchmark::kMicrosecond);

void BM_CopyToToolkit(benchmark::State& state)
{
  tesk_bitmap b(full_hd_width, full_hd_height);
  b.Clear(tesk_GREY);
  wxBitmap target;
  for (auto _ : state)
    benchmark::DoNotOptimize(b.CopyToWxBitmap(target));
  state.SetItemsProcessed(state.iterations() * full_hd_width * full_hd_height);
}
BENCHMARK(BM_CopyToToolkit)->Unit(benchmark::kMicrosecond);

// The finished bitmap onto a shown window, as the paint handler does it.
void BM_PaintOntoWindow(benchmark::State& state)
{
  int width = (int)state.range(0), height = (int)state.range(1);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(width, height));
  frame->Show();
  tesk_bitmap b(width, height);
  b.Clear(tesk_GREY);
  wxBitmap scratch;
  for (auto _ : state) {
    wxClientDC dc(frame);
    benchmark::DoNotOptimize(b.PaintOnto(dc, 0, 0, scratch));
  }
  delete frame;
}
BENCHMARK(BM_PaintOntoWindow)
    ->Args({window_width, window_height})
    ->Args({full_hd_width, full_hd_height})
    ->Unit(benchmark::kMicrosecond);

// One full repaint of a window-sized panel: clear, a screen of text, and the finished
// bitmap onto the window.
void BM_FullWindowRepaint(benchmark::State& state)
{
  int width = (int)state.range(0), height = (int)state.range(1);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(width, height));
  frame->Show();
  tesk_bitmap b(width, height);
  wxBitmap scratch;
  for (auto _ : state) {
    b.Clear(tesk_BLACK);
    draw_text_screen(b);
    wxClientDC dc(frame);
    b.PaintOnto(dc, 0, 0, scratch);
  }
  delete frame;
}
BENCHMARK(BM_FullWindowRepaint)
    ->Args({window_width, window_height})
    ->Args({full_hd_width, full_hd_height})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  if (!init.IsOk())
    return 2;
  benchmark::RunSpecifiedBenchmarks();
  bench_font.reset();
  benchmark::Shutdown();
  return 0;
}
