#pragma once
// Detached worker threads and a counting blocker to wake them.

#include <pthread.h>

// Starts a detached thread running function(argument); 1 on success.
int tesk_thread_create(const char* name, void (*function)(void*), void* argument);

// A counting semaphore: each unblock_thread lets one block_wait through.
class tesk_thread_blocker
{
public:
  tesk_thread_blocker();
  ~tesk_thread_blocker();
  tesk_thread_blocker(const tesk_thread_blocker&) = delete;
  tesk_thread_blocker& operator=(const tesk_thread_blocker&) = delete;

  void unblock_thread();
  void block_wait();
  // Like block_wait, but gives up after ms milliseconds; 1 when a count was taken.
  int block_wait_ms(int ms);

private:
  pthread_mutex_t mutex_;
  pthread_cond_t condition_;
  int count_ = 0;
};

// A plain mutex with lock and unlock, for data shared between threads.
class tesk_thread_mutex
{
public:
  tesk_thread_mutex() { pthread_mutex_init(&mutex_, nullptr); }
  ~tesk_thread_mutex() { pthread_mutex_destroy(&mutex_); }
  tesk_thread_mutex(const tesk_thread_mutex&) = delete;
  tesk_thread_mutex& operator=(const tesk_thread_mutex&) = delete;
  void lock() { pthread_mutex_lock(&mutex_); }
  void unlock() { pthread_mutex_unlock(&mutex_); }

private:
  pthread_mutex_t mutex_;
};
