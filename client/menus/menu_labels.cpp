#include "client/menus/menu_labels.h"

std::string tesk_menu_label_from_server(const char* text)
{
  std::string label;
  for (int i = 0; text && text[i] && i < tesk_server_label_max; i++) {
    unsigned char c = (unsigned char)text[i];
    if (c == '&')
      label += "&&";
    else if (c < 32 || c == 127)
      label += ' ';
    else if (c > 127)
      label += '?';
    else
      label += (char)c;
  }
  if (label.find_first_not_of(' ') == std::string::npos)
    return "(unnamed)";
  return label;
}
