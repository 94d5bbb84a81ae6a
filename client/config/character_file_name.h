#pragma once
// The file name a character's settings are kept under.

class Buffer;

// Longest stem: a file name may have 255 bytes, and saving adds ".cfg" and, for the
// temporary file written first, ".tmp-XXXXXX" (15 bytes in all).
constexpr int character_file_stem_max = 240;
// Hexadecimal digits of the digest that ends a cut stem (the first 16 bytes of SHA-256).
constexpr int character_file_digest_digits = 32;

// Appends the file name stem for a character to out: letters, digits, "_" and "-" stay
// as they are (so existing files keep their names); every other byte becomes "%XX", so
// no name can leave the folder or clash with another. A stem that would pass
// character_file_stem_max is cut (never inside a "%XX") and ends in "~" and a digest of
// the whole name, so every name fits and two long names never share a file ("~" is
// never part of an uncut stem).
void character_config_file_stem(const char* name, Buffer& out);
