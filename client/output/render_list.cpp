#include "client/output/render_list.h"

#include "client/output/ansi_palette.h"
#include "tesk_core/ascii_text.h"
#include "tesk_client_core/debug_log.h"

#include <algorithm>
#include <ctime>

namespace {

const char codes[8] = {0, '1', '2', '3', '4', '5', '6', '7'};

uint32_t code_index(int color_code)
{
  for (uint32_t i = 0; i < 8; i++)
    if (codes[i] == color_code)
      return i;
  return 0;
}

// Writes bytes, turning 128..255 into their ASCII stand-ins (the same table as
// everything the client stores, so a saved log reads as the player saw it) and,
// for HTML, escaping markup. The whole run is written, however long.
int write_bytes(FILE* file, const char* text, uint32_t length, int html)
{
  char out[4096 + 16];
  int fill = 0;
  for (uint32_t i = 0; i < length; i++) {
    unsigned char c = (unsigned char)text[i];
    const char* entity = nullptr;
    if (html && c == '&')
      entity = "&amp;";
    else if (html && c == '<')
      entity = "&lt;";
    else if (html && c == '>')
      entity = "&gt;";
    else if (c >= 128)
      entity = tesk_ascii_replacement(c);
    if (entity) {
      while (*entity)
        out[fill++] = *entity++;
    } else {
      out[fill++] = (char)c;
    }
    if (fill >= 4096) {
      if (fwrite(out, 1, fill, file) != (size_t)fill)
        return 0;
      fill = 0;
    }
  }
  return fill == 0 || fwrite(out, 1, fill, file) == (size_t)fill;
}

}  // namespace

int tesk_render_list::color_code() const
{
  if (state & explicit_bit)
    return explicit_color;
  return codes[code & 7];
}

tesk_color tesk_render_list::color() const
{
  return tesk_color((int)(rgb >> 16) & 255, (int)(rgb >> 8) & 255, (int)rgb & 255);
}

const char* tesk_render_runs::append(const char* text, int length, uint32_t rgb, int attribute,
                                     int color_code)
{
  if (!text || length <= 0)
    return nullptr;
  const char* stored = store_.append(text, length);
  const bool by_value = color_code == tesk_render_list::explicit_color;
  const uint8_t state = (uint8_t)((attribute & 30) | (by_value ? tesk_render_list::explicit_bit : 0));
  const uint8_t code = by_value ? 0 : (uint8_t)code_index(color_code);
  const bool follows = !runs_.empty() && stored == end_;
  end_ = stored + length;
  int done = 0;
  if (open_ && follows) {
    tesk_render_list& last = runs_.back();
    if (last.rgb == rgb && last.state == state && last.code == code) {
      uint32_t n = std::min((uint32_t)length, tesk_render_list::max_length - last.length);
      last.length = (uint16_t)(last.length + n);
      done = (int)n;
    }
  }
  if (!follows)
    segments_.push_back(segment{(long long)runs_.size(), stored});
  while (done < length) {
    uint32_t n = std::min((uint32_t)(length - done), tesk_render_list::max_length);
    runs_.push_back(tesk_render_list{rgb, (uint16_t)n, state, code});
    done += (int)n;
  }
  open_ = 1;
  return stored;
}

void tesk_render_runs::clear()
{
  runs_.clear();
  segments_.clear();
  store_.clear();
  end_ = nullptr;
  open_ = 0;
}

void tesk_render_runs::move_to(tesk_render_runs& other)
{
  other.clear();
  other.runs_.swap(runs_);
  other.segments_.swap(segments_);
  other.store_.swap(store_);
  other.end_ = end_;
  end_ = nullptr;
  open_ = 0;
}

long long tesk_render_runs::memory_bytes() const
{
  return (long long)runs_.size() * sizeof(tesk_render_list) + (long long)segments_.capacity() * sizeof(segment) +
         store_.bytes_allocated();
}

const char* render_get_html_color(int color_code, int attribute)
{
  static const char* const names[][3] = {
      {"white", "bwhite", "dwhite"}, {"red", "bred", "dred"},       {"green", "bgreen", "dgreen"},
      {"yellow", "byellow", "dyellow"}, {"blue", "bblue", "dblue"}, {"purple", "bpurple", "dpurple"},
      {"cyan", "bcyan", "dcyan"},
  };
  int group;
  if (color_code == 0 || color_code == '7')
    group = 0;
  else if (color_code >= '1' && color_code <= '6')
    group = color_code - '0';
  else {
    tesk_log(TESK_LOG_DEBUG, "error in render_get_html_color() - bad color '%d'?\n", color_code);
    return "bogus";
  }
  int shade = (attribute & 4) ? 1 : (attribute & 8) ? 2 : 0;
  return names[group][shade];
}

int tesk_render_runs::write_text(FILE* file) const
{
  if (!file)
    return 0;
  int ok = 1;
  for_each([&](const char* text, const tesk_render_list& run) { ok &= write_bytes(file, text, run.length, 0); });
  return ok;
}

int tesk_render_runs::write_html(FILE* file) const
{
  if (!file)
    return 0;
  static const char* const class_names[21] = {
      "dwhite", "white", "bwhite", "dred", "red", "bred", "dyellow", "yellow", "byellow", "dgreen", "green",
      "bgreen", "dcyan", "cyan", "bcyan", "dblue", "blue", "bblue", "dpurple", "purple", "bpurple",
  };
  time_t now = time(nullptr);
  char when[64] = "";
  ctime_r(&now, when);
  int ok = fprintf(file, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n") > 0;
  ok &= fprintf(file, "<html>\n<head>\n<title>Gloamreach Logfile - %s</title>\n", when) > 0;
  ok &= fprintf(file, "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\" >\n") > 0;
  ok &= fprintf(file, "<style type=\"text/css\">\n") > 0;
  ok &= fprintf(file, "body     {background-color:#000000}\n") > 0;
  for (int i = 0; i < 21; i++) {
    char name[16];
    snprintf(name, sizeof name, ".%s", class_names[i]);
    ok &= fprintf(file, "%-9s{color:%06x}\n", name, ansi_color_default[i]) > 0;
  }
  ok &= fprintf(file, "</style>\n</head>\n<body><pre><tt>\n") > 0;
  for_each([&](const char* text, const tesk_render_list& run) {
    if (run.color_code() == tesk_render_list::explicit_color)
      ok &= fprintf(file, "<span style=\"color:#%06x\">", (unsigned)run.rgb) > 0;
    else
      ok &= fprintf(file, "<span class=\"%s\">", render_get_html_color(run.color_code(), run.attribute())) > 0;
    ok &= write_bytes(file, text, run.length, 1);
    ok &= fprintf(file, "</span>") > 0;
  });
  ok &= fprintf(file, "\n</tt></pre></body>\n</html>\n") > 0;
  return ok ? 1 : 0;
}
