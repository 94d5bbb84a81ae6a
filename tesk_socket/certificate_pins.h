#pragma once
// Remembered certificate fingerprints of TLS peers ("trust on first use"), kept in a
// text file of lines "host:port fingerprint" (or "host:port authority"). The file is never rewritten in place:
// every change writes a temporary file in the same folder, syncs it and renames it
// over the old one, so a crash leaves either the old or the new file.

#include <string>
#include <vector>

constexpr int TESK_PIN_MAX_LINES = 1000;           // lines read from a pin file
constexpr int TESK_PIN_LINE_CAPACITY = 1024;       // longest line read, with its NUL
constexpr int TESK_PIN_HOST_CAPACITY = 256;        // host name, with its NUL
constexpr int TESK_PIN_KEY_CAPACITY = 264;         // "host:port", with its NUL
constexpr int TESK_FINGERPRINT_CAPACITY = 96;      // "AB:CD:..." of 32 bytes, with its NUL
constexpr int TESK_PIN_PATH_CAPACITY = 4096;       // the pin file's path, with its NUL
// Kept in place of a fingerprint: host:port once showed a certificate an authority
// verified, so a certificate no authority vouches for is refused from then on.
constexpr const char* TESK_PIN_AUTHORITY = "authority";

class tesk_certificate_pins
{
public:
  // Reads the pin file at path (remembered for saving). A missing file is an empty
  // store. Unreadable lines are skipped with a warning in the debug log and written
  // back unchanged on the next save. 1 on success, 0 when the file cannot be read.
  int load(const char* path);

  // The fingerprint pinned for host:port, or null.
  const char* find(const char* host, int port) const;

  // Pins fingerprint (64 hex digits, colons and case ignored, or TESK_PIN_AUTHORITY) for host:port, replacing
  // any older pin, and writes the file at once. 1 when saved; 0 (store unchanged) when
  // the arguments are bad, the store is full or the file cannot be written.
  int add(const char* host, int port, const char* fingerprint);

  // Forgets the pin of host:port and writes the file. 1 when one was removed and saved.
  int remove(const char* host, int port);

  int count() const { return (int)pins_.size(); }

  // Writes fingerprint as upper-case hex pairs joined by colons into out
  // (TESK_FINGERPRINT_CAPACITY bytes). 1 when it held exactly 32 bytes of hex.
  static int normalize_fingerprint(const char* fingerprint, char* out);
  // As normalize_fingerprint, and TESK_PIN_AUTHORITY (any case) as itself.
  static int normalize_pin(const char* value, char* out);

private:
  struct pin
  {
    char key[TESK_PIN_KEY_CAPACITY];
    char fingerprint[TESK_FINGERPRINT_CAPACITY];
  };

  static int make_key(const char* host, int port, char* out);
  int parse_line(const char* line, pin* result) const;
  int index_of(const char* key) const;
  int save() const;

  std::vector<pin> pins_;
  std::vector<std::string> kept_lines_;  // comments and unreadable lines, kept verbatim
  int too_many_lines_ = 0;               // the file had more lines than were read
  char path_[TESK_PIN_PATH_CAPACITY] = "";
};
