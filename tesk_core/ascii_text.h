#pragma once
// Plain 7-bit ASCII from UTF-8: the client sends, stores and copies only ASCII, so
// every other character is written as a fixed approximation or as ".".

class Buffer;

// One row of the transliteration table: the characters first..last become text.
struct tesk_ascii_replacement_row
{
  const char* text;
  int first;
  int last;
};

// The transliteration table. Values 128..159 stand for the Windows-1252 characters
// at those positions, the rest for Unicode code points; no value appears twice.
extern const tesk_ascii_replacement_row tesk_ascii_replacement_rows[];
extern const int tesk_ascii_replacement_row_count;

// Decodes one lenient UTF-8 character at p into *code; the position after it, or
// null at the terminating NUL. Stray and truncated sequences never fail.
const char* utf8_extract_glyph(const char* p, int* code);

// The ASCII text written for one character value (never null; "." when unknown).
const char* tesk_ascii_replacement(int code);

// Appends the ASCII form of utf8 to out, up to the end or a character of value 0;
// out's capacity cuts it silently.
void tesk_utf8_to_ascii(const char* utf8, Buffer& out);
