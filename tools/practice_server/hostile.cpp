#include "tools/practice_server/hostile.h"

#include "tools/practice_server/output.h"

#include <cstdio>
#include <cstring>

namespace {

// Every tag name the client's dispatcher knows, and samples of what each carries.
const char* const known_tags[] = {
  "login", "map", "walkfail", "dirs", "areaname", "combat", "ncombat", "uuid",
  "enemyhp", "group", "xpp", "event", "hp", "sound", "bclear", "window_create",
  "append", "unappend", "chdiv", "chudiv", "divert", "undivert", "config", "skystate",
  "icons",
};
constexpr int known_tag_count = sizeof known_tags / sizeof known_tags[0];

const char* const sample_words[] = {
  "on", "off", "AB", "Zz", "colorflash", "rvpong", "newcreate", "logoff", "score", "who",
  "gossip", "enable", "disable", "flash", "automap", "hint_buttons", "fkey_buttons",
  "status_bar", "popup_buttons", "main_window", "input_window", "direction_buttons",
  "exp_bar", "12:00", "pm", "(no enemy)", "look", "//debuglevel", "//quit", "%s%n%x",
  "\\", "..", "../../../../etc/passwd", "~", "*",
};
constexpr int sample_word_count = sizeof sample_words / sizeof sample_words[0];

const char* const huge_numbers[] = {
  "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296",
  "99999999999999999999999999", "-1", "0", "00000000000000000000001", "+7", "-0",
  "1e9", "0x7fffffff", "9223372036854775808",
};
constexpr int huge_number_count = sizeof huge_numbers / sizeof huge_numbers[0];

// Byte runs that are not UTF-8: stray continuations, over-long forms, surrogates,
// code points past the end, cut sequences.
const char* const bad_utf8_runs[] = {
  "\x80", "\xbf\xbf", "\xc0\x80", "\xc1\xbf", "\xe0\x80\x80", "\xed\xa0\x80", "\xed\xbf\xbf",
  "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xf8\x88\x80\x80\x80", "\xfc\x84\x80\x80\x80\x80",
  "\xfe", "\xc3", "\xe2\x82", "\xf0\x9f\x98",
};
constexpr int bad_utf8_count = sizeof bad_utf8_runs / sizeof bad_utf8_runs[0];

// Appends to a fixed piece buffer, silently stopping at its end.
struct piece_writer
{
  char* out;
  int* length;
  int capacity;

  void add(char c)
  {
    if (*length < capacity)
      out[(*length)++] = c;
  }
  void add(const char* text)
  {
    while (*text)
      add(*text++);
  }
  void add(const char* bytes, int count)
  {
    for (int i = 0; i < count; i++)
      add(bytes[i]);
  }
};

}  // namespace

practice_hostile_period::practice_hostile_period(int seconds)
    : seconds_(seconds < 0 ? 0 : seconds > practice_hostile_max_seconds ? practice_hostile_max_seconds : seconds)
{
}

int practice_hostile_period::active(int64_t now_us)
{
  if (seconds_ == 0 || over_)
    return 0;
  if (ends_us_ == 0)
    ends_us_ = now_us + (int64_t)seconds_ * 1000000;
  if (now_us >= ends_us_)
    over_ = 1;
  return !over_;
}

practice_hostile_stream::practice_hostile_stream(uint32_t seed, uint32_t stream_number)
{
  random_.seed(seed, stream_number);
}

int practice_hostile_stream::burst(practice_output& out, int64_t now_us)
{
  if (out.length() > queue_low_water)
    return practice_hostile_go_on;
  if (next_cut_us_ == 0)
    next_cut_us_ = now_us + min_cut_gap_us + (int64_t)(random_.rnd(4000) - 1) * 1000;
  if (!fill(out))
    return practice_hostile_go_on;
  if (now_us < next_cut_us_)
    return practice_hostile_go_on;
  // The last words: the start of a tag with half its data, never ended.
  char name[32];
  snprintf(name, sizeof name, ";s%s;", known_tags[random_.rnd(known_tag_count) - 1]);
  if (!out.append(name) || !out.append("12 34 5"))
    return practice_hostile_go_on;   // no room this time; cut after a later burst
  next_cut_us_ = now_us + min_cut_gap_us +
                 (int64_t)(random_.rnd((uint32_t)((max_cut_gap_us - min_cut_gap_us) / 1000)) - 1) * 1000;
  return practice_hostile_cut;
}

int practice_hostile_stream::burst_without_cuts(practice_output& out)
{
  return fill(out);
}

// Pieces until the burst reaches its target or out is full; 1 when anything went in.
int practice_hostile_stream::fill(practice_output& out)
{
  int written = 0;
  if (carry_length_ > 0) {
    if (!out.append(carry_, carry_length_))
      return 0;
    written += carry_length_;
    carry_length_ = 0;
  }
  static char piece_bytes[max_piece];
  while (written < burst_target) {
    int length = 0;
    piece(piece_bytes, &length);
    if (!out.append(piece_bytes, length))
      break;
    written += length;
  }
  // Now and then the burst ends inside an escape or a tag, and the rest follows
  // in the next one, so the client meets it split across reads.
  if (random_.rnd(3) == 1) {
    int length = 0;
    if (random_.rnd(2) == 1)
      escapes(carry_, &length);
    else
      known_tag(carry_, &length);
    int cut = length > 1 ? (int)random_.rnd((uint32_t)length - 1) : length;
    if (out.append(carry_, cut)) {
      memmove(carry_, carry_ + cut, length - cut);
      carry_length_ = length - cut;
      written += cut;
      pieces_used_ |= practice_hostile_split;
    }
  }
  if (written > 0)
    bursts_++;
  return written > 0;
}

void practice_hostile_stream::piece(char* out, int* length)
{
  switch (random_.rnd(11)) {
    case 1: garbage(out, length); pieces_used_ |= practice_hostile_garbage; break;
    case 2: bad_utf8(out, length); pieces_used_ |= practice_hostile_utf8; break;
    case 3: controls(out, length); pieces_used_ |= practice_hostile_controls; break;
    case 4: escapes(out, length); pieces_used_ |= practice_hostile_escapes; break;
    case 5: known_tag(out, length); pieces_used_ |= practice_hostile_known_tag; break;
    case 6: long_name(out, length); pieces_used_ |= practice_hostile_long_name; break;
    case 7: broken_tag(out, length); pieces_used_ |= practice_hostile_broken_tag; break;
    case 8: telnet(out, length); pieces_used_ |= practice_hostile_telnet; break;
    case 9: buttons(out, length); pieces_used_ |= practice_hostile_buttons; break;
    case 10: tag_flood(out, length); pieces_used_ |= practice_hostile_tag_flood; break;
    default: huge_data(out, length); pieces_used_ |= practice_hostile_huge_data; break;
  }
}

void practice_hostile_stream::garbage(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  int count = (int)random_.rnd(2000);
  for (int i = 0; i < count && *length < max_piece; i++)
    w.add((char)(random_.rnd() & 0xFF));
}

void practice_hostile_stream::bad_utf8(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  int count = (int)random_.rnd(200);
  for (int i = 0; i < count; i++) {
    w.add(bad_utf8_runs[random_.rnd(bad_utf8_count) - 1]);
    if (random_.rnd(8) == 1)
      w.add("\xc3\xa9 text \n");
  }
}

void practice_hostile_stream::controls(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  int count = (int)random_.rnd(400);
  for (int i = 0; i < count; i++) {
    switch (random_.rnd(6)) {
      case 1: w.add('\a'); break;
      case 2: w.add("\x1b" "c"); break;
      case 3: w.add('\r'); break;
      case 4: w.add('\0'); break;
      case 5: w.add('\n'); break;
      default: w.add((char)(random_.rnd(32) - 1)); break;
    }
  }
}

void practice_hostile_stream::escapes(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  int count = (int)random_.rnd(60);
  for (int i = 0; i < count; i++) {
    w.add("\x1b[");
    switch (random_.rnd(5)) {
      case 1: w.add(huge_numbers[random_.rnd(huge_number_count) - 1]); break;
      case 2: {   // a long run of digits
        int digits = (int)random_.rnd(3000);
        for (int d = 0; d < digits && *length < max_piece; d++)
          w.add((char)('0' + random_.rnd(10) - 1));
        break;
      }
      case 3: {   // many parameters; the ";" also reads as the start of a tag
        int parameters = (int)random_.rnd(50);
        for (int p = 0; p < parameters; p++) {
          char number[16];
          snprintf(number, sizeof number, "%u;", random_.rnd(120) - 1);
          w.add(number);
        }
        break;
      }
      case 4: w.add((char)(random_.rnd() & 0xFF)); break;   // any byte ends it
      default: break;
    }
    static const char finals[] = "mHJKABCDcsu?[\x1b";
    w.add(finals[random_.rnd(sizeof finals - 1) - 1]);
    if (random_.rnd(4) == 1)
      w.add("text between sequences ");
  }
}

void practice_hostile_stream::number(char* out, int* length, int capacity)
{
  piece_writer w{out, length, capacity};
  if (random_.rnd(2) == 1) {
    w.add(huge_numbers[random_.rnd(huge_number_count) - 1]);
    return;
  }
  char n[16];
  snprintf(n, sizeof n, "%d", (int)random_.rnd(2001) - 1001);
  w.add(n);
}

void practice_hostile_stream::word(char* out, int* length, int capacity)
{
  piece_writer w{out, length, capacity};
  switch (random_.rnd(4)) {
    case 1: number(out, length, capacity); break;
    case 2: {   // over-long, no blank in it
      int n = (int)random_.rnd(6000);
      for (int i = 0; i < n && *length < capacity; i++)
        w.add((char)('a' + random_.rnd(26) - 1));
      break;
    }
    case 3: {   // any bytes but the ";" that would end the data
      int n = (int)random_.rnd(40);
      for (int i = 0; i < n; i++) {
        char c = (char)(random_.rnd() & 0xFF);
        w.add(c == ';' ? ':' : c);
      }
      break;
    }
    default: w.add(sample_words[random_.rnd(sample_word_count) - 1]); break;
  }
}

// Words in the shape the tag's payload usually has, mangled.
void practice_hostile_stream::payload(const char* name, char* out, int* length, int capacity)
{
  piece_writer w{out, length, capacity};
  if (!strcmp(name, "map") || !strcmp(name, "window_create") || !strcmp(name, "group")) {
    // Line-structured payloads: lines of words, some of them absurd.
    int lines = (int)random_.rnd(40);
    for (int l = 0; l < lines && *length < capacity; l++) {
      int words = (int)random_.rnd(8);
      for (int i = 0; i < words; i++) {
        if (i > 0)
          w.add(' ');
        if (random_.rnd(3) == 1) {
          word(out, length, capacity);
        } else {
          static const char map_letters[] = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ";
          int n = (int)random_.rnd(30);
          for (int c = 0; c < n; c++)
            w.add(map_letters[random_.rnd(sizeof map_letters - 1) - 1]);
        }
      }
      w.add('\n');
    }
    return;
  }
  int words = (int)random_.rnd(10) - 1;
  for (int i = 0; i < words && *length < capacity; i++) {
    if (i > 0)
      w.add(random_.rnd(5) == 1 ? '\t' : ' ');
    word(out, length, capacity);
  }
}

// ";s" name ";" data ";e" name ";" with data free of ";".
static void wrap_tag(piece_writer& w, const char* name, const char* data, int data_length)
{
  w.add(";s");
  w.add(name);
  w.add(';');
  w.add(data, data_length);
  w.add(";e");
  w.add(name);
  w.add(';');
}

void practice_hostile_stream::known_tag(char* out, int* length)
{
  const char* name = known_tags[random_.rnd(known_tag_count) - 1];
  static char data[max_piece];
  int data_length = 0;
  payload(name, data, &data_length, max_piece - 200);
  piece_writer w{out, length, max_piece};
  if (random_.rnd(6) == 1) {
    w.add(";t");
    w.add(name);
    w.add(';');
    return;
  }
  wrap_tag(w, name, data, data_length);
}

void practice_hostile_stream::long_name(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  char name[2048];
  int n = 60 + (int)random_.rnd(sizeof name - 61);
  for (int i = 0; i < n; i++)
    name[i] = (char)('a' + random_.rnd(26) - 1);
  name[n] = 0;
  if (random_.rnd(3) == 1)
    memcpy(name, "hp", 2);   // a known name that goes on and on
  if (random_.rnd(2) == 1) {
    wrap_tag(w, name, "1 2 3", 5);
  } else {
    w.add(";t");
    w.add(name);
    w.add(';');
  }
}

void practice_hostile_stream::broken_tag(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  const char* name = known_tags[random_.rnd(known_tag_count) - 1];
  const char* other = known_tags[random_.rnd(known_tag_count) - 1];
  switch (random_.rnd(8)) {
    case 1: w.add(";s"); w.add(name); w.add(";1 2 3 no end in sight\n"); break;
    case 2: w.add(";e"); w.add(name); w.add(';'); break;
    case 3: wrap_tag(w, name, "", 0); w.add(";e"); w.add(other); w.add(';'); break;
    case 4:   // a start inside the data of another
      w.add(";s"); w.add(name); w.add(";5 6;s"); w.add(other); w.add(";7 8;e"); w.add(other);
      w.add(";;e"); w.add(name); w.add(';');
      break;
    case 5: w.add(";s"); w.add(name); w.add(";data;e"); w.add(other); w.add(';'); break;
    case 6: w.add(';'); w.add((char)(random_.rnd() & 0xFF)); w.add("after a lone semicolon"); break;
    case 7: w.add(";s;;e;;t;"); break;   // empty names
    default: w.add(";;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;"); break;
  }
}

void practice_hostile_stream::telnet(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  int count = (int)random_.rnd(300);
  for (int i = 0; i < count; i++) {
    w.add('\xff');
    switch (random_.rnd(4)) {
      case 1: w.add("\xfe\x01"); break;   // echo off
      case 2: w.add("\xfd\x01"); break;   // echo on
      case 3: w.add('\xff'); break;
      default: w.add((char)(random_.rnd() & 0xFF)); w.add((char)(random_.rnd() & 0xFF)); break;
    }
  }
  w.add("\xff\xfd\x01");   // leave the player's typing visible
}

void practice_hostile_stream::buttons(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  int count = (int)random_.rnd(100);
  for (int i = 0; i < count; i++) {
    char name[64];
    const char* prefix = random_.rnd(2) == 1 ? "b" : "bf";
    int name_length = 0;
    char digits[48];
    number(digits, &name_length, (int)sizeof digits - 1);
    digits[name_length] = 0;
    snprintf(name, sizeof name, "%s%s", prefix, digits);
    static char data[4096];
    int data_length = 0;
    payload(name, data, &data_length, (int)sizeof data);
    // A label and a command, as the hint buttons take them.
    for (int c = 0; c < data_length; c++)
      if (data[c] == ' ' && random_.rnd(8) == 1)
        data[c] = '\n';
    wrap_tag(w, name, data, data_length);
  }
}

void practice_hostile_stream::tag_flood(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  const char* name = known_tags[random_.rnd(known_tag_count) - 1];
  int count = (int)random_.rnd(400);
  for (int i = 0; i < count; i++) {
    char data[128];
    int data_length = 0;
    payload(name, data, &data_length, (int)sizeof data);
    wrap_tag(w, name, data, data_length);
  }
}

void practice_hostile_stream::huge_data(char* out, int* length)
{
  piece_writer w{out, length, max_piece};
  const char* name = known_tags[random_.rnd(known_tag_count) - 1];
  // Around the client's 14999-byte limit: just under, at it, and past it.
  int n = 14990 + (int)random_.rnd(20);
  w.add(";s");
  w.add(name);
  w.add(';');
  for (int i = 0; i < n; i++)
    w.add(i % 80 == 79 ? '\n' : (char)('0' + i % 10));
  w.add(";e");
  w.add(name);
  w.add(';');
}
