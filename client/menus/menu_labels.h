#pragma once
// Menu labels made from server text (the popup window names): an "&" would pick
// a mnemonic and a tab would start an accelerator, so neither reaches the toolkit.

#include <string>

constexpr int tesk_server_label_max = 99;   // characters kept of a server-given label

// The label shown for text: "&" doubled, tabs and control bytes as spaces,
// bytes outside ASCII as "?",
// cut at tesk_server_label_max characters; "(unnamed)" for null or empty text.
std::string tesk_menu_label_from_server(const char* text);
