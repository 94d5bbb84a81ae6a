#include "tools/practice_server/buttons.h"

#include "tools/practice_server/command.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/wire.h"

#include <cstdio>
#include <memory>

namespace {

// The key a function key's word names (1..practice_fkey_words), or 0.
int key_of(const char* line)
{
  for (int key = 1; key <= practice_fkey_words; key++) {
    char word[4];
    snprintf(word, sizeof word, "f%02d", key);
    if (practice_command_rest(line, word))
      return key;
  }
  return 0;
}

int encode(practice_output& out)
{
  int ok = 1;
  char tag[8];
  for (int i = 0; i < practice_fkey_count; i++) {
    tag[0] = 'b';
    tag[1] = 'f';
    tag[2] = (char)('1' + i);
    tag[3] = 0;
    ok &= practice_wire_tag(out, tag, practice_fkey_descriptions[i]);
  }
  ok &= practice_wire_empty_tag(out, "bclear");
  for (int i = 0; i < practice_hint_count; i++) {
    int n = practice_hint_numbers[i];
    int k = 0;
    tag[k++] = 'b';
    if (n >= 10)
      tag[k++] = (char)('0' + n / 10);
    tag[k++] = (char)('0' + n % 10);
    tag[k] = 0;
    ok &= practice_wire_tag(out, tag, practice_hint_payloads[i]);
  }
  return ok;
}

}  // namespace

const char* const practice_fkey_descriptions[practice_fkey_count] = {
  "Look around", "Who is here", "Show help", "Recall home",
};
const char* const practice_fkey_commands[practice_fkey_count] = {"look", "who", "help", "recall"};
const char* const practice_hint_payloads[practice_hint_count] = {
  "Look around\nlook", "Who is here?\nwho", "Walk east\neast", "Say hello\nsay Hello, everyone!",
};
const int practice_hint_numbers[practice_hint_count] = {1, 2, 3, 5};

int practice_send_buttons(practice_output& out)
{
  std::unique_ptr<practice_output> whole(new practice_output);
  if (!encode(*whole))
    return 0;
  return out.append(whole->data(), whole->length());
}

const char* practice_fkey_line(const char* line)
{
  const int key = key_of(line);
  return key >= 1 && key <= practice_fkey_count ? practice_fkey_commands[key - 1] : line;
}

int practice_fkey_unset(const char* line, practice_output& out)
{
  const int key = key_of(line);
  if (key <= practice_fkey_count)
    return 0;
  char text[96];
  snprintf(text, sizeof text, "Nothing is set on F%d here. The practice grounds use F1 to F%d.\n", key,
           practice_fkey_count);
  practice_wire_text(out, text);
  return 1;
}
