#pragma once
// Append-only byte store for output text. Bytes never move once stored, so runs of the
// text control and of the render list can point into it instead of owning copies; the
// whole store is dropped at once when the history is cleared.

#include <vector>

class tesk_text_store
{
public:
  static constexpr int block_bytes = 1 << 20;   // one allocation per this many bytes of text

  tesk_text_store() = default;
  ~tesk_text_store();
  tesk_text_store(const tesk_text_store&) = delete;
  tesk_text_store& operator=(const tesk_text_store&) = delete;

  // Room for count contiguous bytes that stay valid until clear(); count <= 0 gives null.
  char* reserve(int count);
  // Gives back the unused tail of the last reserve: only used bytes stay taken.
  void commit(const char* start, int used);
  // A stored copy of count bytes.
  const char* append(const char* bytes, int count);
  // 1 when next is where the next stored byte would go right after end (no gap).
  int follows(const char* end) const { return end && end == fill_; }
  void clear();                                        // frees every block
  void swap(tesk_text_store& other);                   // exchanges all blocks
  long long bytes_allocated() const { return allocated_; }   // block memory held

private:
  std::vector<char*> blocks_;
  char* fill_ = nullptr;                               // next free byte of the current block
  char* limit_ = nullptr;                              // end of the current block
  long long allocated_ = 0;
};
