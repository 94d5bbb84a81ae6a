#include "tesk_core/base64.h"

#include "tesk_core/buffer.h"

#include <cstring>

char base64_encode_byte(int value)
{
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  return value >= 0 && value < 64 ? alphabet[value] : '=';
}

int base64_encode(Buffer& buffer, const unsigned char* bytes, int length)
{
  for (int i = 0; bytes && i < length; i += 3) {
    int left = length - i;
    unsigned group = bytes[i] << 16;
    if (left > 1)
      group |= bytes[i + 1] << 8;
    if (left > 2)
      group |= bytes[i + 2];
    buffer.append(base64_encode_byte((group >> 18) & 63));
    buffer.append(base64_encode_byte((group >> 12) & 63));
    buffer.append(left > 1 ? base64_encode_byte((group >> 6) & 63) : '=');
    buffer.append(left > 2 ? base64_encode_byte(group & 63) : '=');
  }
  return buffer.length() < Buffer::max_length;
}

int base64_encode(Buffer& buffer, const char* text)
{
  return base64_encode(buffer, (const unsigned char*)text, text ? (int)strlen(text) : 0);
}
