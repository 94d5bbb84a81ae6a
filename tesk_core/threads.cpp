#include "tesk_core/threads.h"

#include "tesk_core/notify.h"

#include <ctime>
#include <new>

namespace {

struct thread_start
{
  void (*function)(void*);
  void* argument;
};

void* run_thread(void* raw)
{
  thread_start start = *(thread_start*)raw;
  delete (thread_start*)raw;
  start.function(start.argument);
  return nullptr;
}

}  // namespace

int tesk_thread_create(const char*, void (*function)(void*), void* argument)
{
  thread_start* start = new (std::nothrow) thread_start{function, argument};
  pthread_t thread;
  if (!start || pthread_create(&thread, nullptr, run_thread, start) != 0) {
    delete start;
    library_code_notify("Error in tesk_thread_create(), thread create failed?", TESK_NOTIFY_ERROR,
                        TESK_SOURCE_CORE);
    return 0;
  }
  pthread_detach(thread);
  return 1;
}

tesk_thread_blocker::tesk_thread_blocker()
{
  pthread_mutex_init(&mutex_, nullptr);
  pthread_condattr_t attributes;
  pthread_condattr_init(&attributes);
  pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
  pthread_cond_init(&condition_, &attributes);
  pthread_condattr_destroy(&attributes);
}

tesk_thread_blocker::~tesk_thread_blocker()
{
  if (count_ != 0)
    library_code_notify("Error in ~tesk_thread_blocker(), unblock counter was nonzero on destruct?",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_CORE);
  pthread_cond_destroy(&condition_);
  pthread_mutex_destroy(&mutex_);
}

void tesk_thread_blocker::unblock_thread()
{
  pthread_mutex_lock(&mutex_);
  pthread_cond_signal(&condition_);
  count_++;
  pthread_mutex_unlock(&mutex_);
}

void tesk_thread_blocker::block_wait()
{
  pthread_mutex_lock(&mutex_);
  while (count_ <= 0)
    pthread_cond_wait(&condition_, &mutex_);
  count_--;
  pthread_mutex_unlock(&mutex_);
}

int tesk_thread_blocker::block_wait_ms(int ms)
{
  struct timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += ms / 1000;
  deadline.tv_nsec += (long)(ms % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec++;
    deadline.tv_nsec -= 1000000000L;
  }
  pthread_mutex_lock(&mutex_);
  int timed_out = 0;
  while (count_ <= 0 && !timed_out)
    timed_out = pthread_cond_timedwait(&condition_, &mutex_, &deadline) != 0;
  int taken = count_ > 0;
  if (taken)
    count_--;
  pthread_mutex_unlock(&mutex_);
  return taken;
}
