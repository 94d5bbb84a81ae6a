#pragma once
// The payloads of the server's button tags, parsed apart from the buttons:
// "bf<n>" describes a function key, "b<n>" sets a hint button's label and command.

#include "tesk_core/buffer.h"

constexpr int tesk_fkey_count = 8;        // buttons F1..F8
constexpr int tesk_fkey_tag_max = 12;     // keys 9..12 exist but have no button
constexpr int tesk_hint_count = 12;

// Result of reading a button tag's name.
enum tesk_button_tag_result
{
  TESK_BUTTON_TAG_BOGUS = 0,              // a number no button has: warn and ignore
  TESK_BUTTON_TAG_SELECT = 1,             // number names a button
  TESK_BUTTON_TAG_IGNORE = 2,             // ignored without a word
};

// "bf<n>": select for 1..8, ignore for 9..12, bogus otherwise (*number set always).
int tesk_fkey_tag_number(const char* tag, int* number);
// "b<n>": select for 1..12; ignore when a "t" follows the digits; bogus otherwise.
int tesk_hint_tag_number(const char* tag, int* number);

// A function key's description: leading line feeds skipped, then the first line.
// 1 with the line in text; 0 when nothing remains (the key is cleared).
int tesk_parse_fkey_payload(const char* data, Buffer& text);

// A hint button: the first line is the label, the next line the command. 1 with
// both when a non-empty command follows the label's line feed; 0 otherwise (the
// button is emptied and disabled; both stay empty). A command ends at a carriage
// return or line feed, so one click sends one line.
int tesk_parse_hint_payload(const char* data, Buffer& label, Buffer& command);
