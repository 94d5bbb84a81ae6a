#pragma once
// A count shared between threads: playouts of one sound effect raise it while
// they exist, so the sound pack can limit how many sound at once.

#include <atomic>

class tesk_atomic_counter
{
public:
  tesk_atomic_counter() = default;
  tesk_atomic_counter(const tesk_atomic_counter&) = delete;
  tesk_atomic_counter& operator=(const tesk_atomic_counter&) = delete;

  // Adds delta (negative to lower it).
  void add(int delta) { count_.fetch_add(delta); }
  // The count now.
  int value() const { return count_.load(); }

private:
  std::atomic<int> count_{0};
};
