#pragma once
// The first line every client sends: "_Ruvane <client id> <version>".

// Longest client identifier and version accepted (the client's are 32 and 16).
constexpr int practice_handshake_word_max = 64;

struct practice_handshake
{
  char client_id[practice_handshake_word_max + 1];
  char version[practice_handshake_word_max + 1];
};

// Parses one line (no line feed; a trailing carriage return is allowed). Exactly
// three words separated by spaces or tabs, the first exactly "_Ruvane", the
// others 1..64 visible ASCII characters. 1 and fills result when it is one.
int practice_parse_handshake(const char* line, practice_handshake* result);
