#pragma once
// A count shared between threads: playouts of one sound effect raise it while
// they exist, so the sound pack can limit how many sound at once.

#include "tesk_core/threads.h"

class tesk_atomic_counter
{
public:
  tesk_atomic_counter() = default;
  tesk_atomic_counter(const tesk_atomic_counter&) = delete;
  tesk_atomic_counter& operator=(const tesk_atomic_counter&) = delete;

  // Adds delta (negative to lower it) under the lock.
  void add(int delta)
  {
    mutex_.lock();
    count_ += delta;
    mutex_.unlock();
  }
  // The count now.
  int value()
  {
    mutex_.lock();
    int v = count_;
    mutex_.unlock();
    return v;
  }

private:
  tesk_thread_mutex mutex_;
  int count_ = 0;
};
