#include "client/config/character_file_name.h"

#include "tesk_core/buffer.h"

#include <openssl/evp.h>

#include <cstring>

namespace {

const char upper_digits[] = "0123456789ABCDEF";
const char lower_digits[] = "0123456789abcdef";

// Room for the kept part of a cut stem: "~" and the digest follow it.
constexpr int cut_room = character_file_stem_max - 1 - character_file_digest_digits;

void encode_byte(unsigned char c, Buffer& out)
{
  int plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  if (plain) {
    out.append((char)c);
    return;
  }
  out.append('%');
  out.append(upper_digits[c >> 4]);
  out.append(upper_digits[c & 15]);
}

void append_digest(const char* name, Buffer& out)
{
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(name, strlen(name), digest, &length, EVP_sha256(), nullptr);
  for (int i = 0; i < character_file_digest_digits / 2; i++) {
    out.append(lower_digits[digest[i] >> 4]);
    out.append(lower_digits[digest[i] & 15]);
  }
}

}  // namespace

void character_config_file_stem(const char* name, Buffer& out)
{
  if (!name)
    name = "";
  Buffer stem;
  int kept = 0;   // the longest whole-byte prefix of the stem that fits the cut room
  for (const unsigned char* p = (const unsigned char*)name; *p && stem.length() <= character_file_stem_max; p++) {
    if (stem.length() <= cut_room)
      kept = stem.length();
    encode_byte(*p, stem);
  }
  if (stem.length() <= character_file_stem_max) {
    out.append(stem.text());
    return;
  }
  out.append(stem.text(), kept);
  out.append('~');
  append_digest(name, out);
}
