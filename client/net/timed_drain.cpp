#include "client/net/timed_drain.h"

#include <utility>

tesk_timed_drain::tesk_timed_drain(clock_function clock, int64_t budget_us)
  : clock_(std::move(clock)), budget_us_(budget_us)
{
}

int tesk_timed_drain::run(const read_function& read, const deliver_function& deliver, char* chunk,
                          int chunk_size)
{
  const int64_t started = clock_();
  for (;;) {
    int count = read(chunk, chunk_size);
    if (count == 0) {
      last_result_ = pass_drained;
      return last_result_;
    }
    if (count < 0) {
      last_result_ = pass_ended;
      return last_result_;
    }
    deliver(chunk, count);
    if (clock_() - started >= budget_us_) {
      last_result_ = pass_out_of_time;
      return last_result_;
    }
  }
}
