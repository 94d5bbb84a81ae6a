#pragma once
// Web addresses in a line of output text: which address covers a clicked byte, and
// what of it may be handed to the browser.

class Buffer;

// 1 when a web address covers byte offset of line: url gets the address appended and
// *start / *end the indices of its first and last byte in line. 0 otherwise (start and
// end untouched; url may hold a partial copy).
int tesk_extract_url_from_string(Buffer& url, const char* line, int offset, int* start, int* end);

// Turns an address found in text into what the browser is asked to open: http, https
// and ftp addresses unchanged, a bare host with "http://" in front. 0 (out untouched)
// for any other scheme, an empty address or one with bytes outside 0x21..0x7E, so that
// a word like "notes.txt" can never name a local file or a program.
int tesk_url_for_browser(const char* url, Buffer& out);
