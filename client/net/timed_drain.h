#pragma once
// One pass of reading server bytes that ends when its share of the frame is used up,
// so a flood is drained over several passes with paints and key presses in between.
// Pure logic with the clock handed in: tests drive it without a socket or a window.

#include <cstdint>
#include <functional>

class tesk_timed_drain
{
public:
  // Monotonic microseconds.
  using clock_function = std::function<int64_t()>;
  // Reads at most size bytes into buffer: > 0 bytes read, 0 nothing now, < 0 the stream ended.
  using read_function = std::function<int(char* buffer, int size)>;
  // Takes bytes read, in order, before the next read.
  using deliver_function = std::function<void(const char* bytes, int count)>;

  enum pass_result
  {
    pass_drained = 0,      // the source had nothing more for now
    pass_out_of_time = 1,  // the budget ran out with bytes possibly still waiting
    pass_ended = -1,       // the stream ended (the reader said why)
  };

  tesk_timed_drain(clock_function clock, int64_t budget_us);

  // Reads chunks of at most chunk_size bytes into chunk and delivers each at once until
  // the source has nothing now, the stream ends or the budget is spent. The clock is read
  // after each chunk, so every pass moves at least one chunk. A pass_result.
  int run(const read_function& read, const deliver_function& deliver, char* chunk, int chunk_size);
  // 1 when the last pass ran out of time, so the next should come soon.
  int more_waiting() const { return last_result_ == pass_out_of_time; }
  // Forgets the last pass (a new connection).
  void reset() { last_result_ = pass_drained; }
  int64_t budget_us() const { return budget_us_; }

private:
  clock_function clock_;
  int64_t budget_us_;
  int last_result_ = pass_drained;
};
