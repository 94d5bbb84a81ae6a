#pragma once
// Command words: how server tags, configuration and client commands are split into
// words and compared. A word ends at NUL, tab, newline or space; comparisons fold
// only ASCII A..Z. No allocation; every function accepts null pointers.

// Comparisons stop after this many characters; words agreeing that far count as different.
constexpr int tesk_word_compare_limit = 400;

// 1 for tab, newline and space: the only word separators.
inline int is_word_separator(char c)
{
  return c == '\t' || c == '\n' || c == ' ';
}

// 1 when text starts with "+", "-" and a digit, or a digit; then *value (if given)
// receives the decimal number up to the first non-digit after the sign. 0 otherwise,
// and also 0 (value untouched) when the number does not fit in an int.
int is_int(const char* text, int* value);

// The second word of text, or null when there is none (null text is logged).
const char* next_arg(const char* text);

// Length of input's first word when it is a case-blind prefix of word with at least
// minimum characters (any length when minimum <= 0 or when it is the whole word); else 0.
int is_abbrev(const char* input, const char* word, int minimum);
// is_abbrev with a minimum of 1.
int is_abbrev(const char* input, const char* word);

// 1 when the first words of a and b are equal ignoring case; 0 otherwise or for null.
int wordcmp(const char* a, const char* b);

// 1 when the first word of word equals (as wordcmp) any word of list; 0 otherwise.
int multiword_wordcmp(const char* word, const char* list);

// Copies src with its NUL into dest of size bytes: 1 when it fits; otherwise dest keeps
// the first size - 1 bytes, the overflow is logged and 0 returned. Bad arguments give 0.
int safe_strcpy(char* dest, const char* src, int size);

// Decimal number like the standard atoi (leading white space, optional sign, digits)
// but clamped to the int range instead of overflowing; 0 for null or no digits.
int tesk_atoi(const char* text);
