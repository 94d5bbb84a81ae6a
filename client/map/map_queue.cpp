#include "client/map/map_queue.h"

#include "tesk_client_core/debug_log.h"

#include <cstring>

tesk_map_queue::tesk_map_queue() : entries_(new entry[max_entries])
{
}

tesk_map_queue::~tesk_map_queue() = default;

int tesk_map_queue::push(const char* data, int length)
{
  int whole = 1;
  if (!data || length < 0)
    length = 0;
  if (length > max_payload) {
    tesk_log(TESK_LOG_DEBUG, "queue_socket_data() - automap too big, got len %d.\n", length);
    length = max_payload;
    whole = 0;
  }
  if (count_ == max_entries) {
    tesk_log(TESK_LOG_DEBUG, "tesk_map_queue::push() - %d maps waiting, the oldest dropped.\n", count_);
    head_ = (head_ + 1) % max_entries;
    count_--;
    whole = 0;
  }
  entry& e = entries_[(head_ + count_) % max_entries];
  if (length)
    memcpy(e.text, data, length);
  e.text[length] = 0;
  e.length = length;
  count_++;
  return whole;
}

int tesk_map_queue::pop(char* out)
{
  if (count_ == 0)
    return -1;
  const entry& e = entries_[head_];
  memcpy(out, e.text, e.length + 1);
  head_ = (head_ + 1) % max_entries;
  count_--;
  return e.length;
}
