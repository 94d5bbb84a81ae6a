#pragma once
// Map payloads waiting while an animation runs: a FIFO of fixed-size copies.
// It holds at most max_entries; a further payload drops the oldest, so a flood
// of map tags costs bounded memory (the newest map is the one that matters).

#include <memory>

class tesk_map_queue
{
public:
  static constexpr int max_payload = 4079;   // bytes kept of one payload
  static constexpr int max_entries = 32;

  tesk_map_queue();
  ~tesk_map_queue();
  tesk_map_queue(const tesk_map_queue&) = delete;
  tesk_map_queue& operator=(const tesk_map_queue&) = delete;

  // Appends a copy cut to max_payload bytes (logged when cut); drops the oldest
  // when full (logged). Returns 1 when nothing was lost.
  int push(const char* data, int length);
  // Copies the oldest payload into out (max_payload + 1 bytes, zero-terminated),
  // removes it and returns its length; -1 when empty.
  int pop(char* out);
  int size() const { return count_; }
  void clear() { head_ = 0; count_ = 0; }

private:
  struct entry
  {
    int length;
    char text[max_payload + 1];
  };

  std::unique_ptr<entry[]> entries_;
  int head_ = 0;
  int count_ = 0;
};
