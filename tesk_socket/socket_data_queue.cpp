#include "tesk_socket/socket_data_queue.h"

#include "tesk_core/notify.h"

#include <cstring>
#include <mutex>

namespace {

// The pool is meant for one thread, but a lock costs little and keeps a second
// thread that ever runs a transfer from corrupting the shared list.
std::mutex pool_mutex;
private_socket_queue_buffer* empty_buffer_list = nullptr;
int empty_buffer_count = 0;

private_socket_queue_buffer* take_block()
{
  private_socket_queue_buffer* block = nullptr;
  {
    std::lock_guard<std::mutex> hold(pool_mutex);
    block = empty_buffer_list;
    if (block) {
      empty_buffer_list = block->next;
      empty_buffer_count--;
    }
  }
  if (!block)
    block = new private_socket_queue_buffer;
  block->write_count = 0;
  block->read_position = 0;
  block->next = nullptr;
  return block;
}

void return_block(private_socket_queue_buffer* block)
{
  std::lock_guard<std::mutex> hold(pool_mutex);
  block->next = empty_buffer_list;
  empty_buffer_list = block;
  empty_buffer_count++;
}

void warn(const char* text)
{
  library_code_notify(text, TESK_NOTIFY_BAD_CALL, TESK_SOURCE_SOCKET);
}

}  // namespace

int tesk_socket_queue_pool_size()
{
  std::lock_guard<std::mutex> hold(pool_mutex);
  return empty_buffer_count;
}

tesk_socket_data_queue::~tesk_socket_data_queue()
{
  clear();
}

int tesk_socket_data_queue::store(char c)
{
  if (!write_block_) {
    if (block_limit_ > 0 && blocks_ >= block_limit_) {
      limit_reached_ = 1;
      return 0;
    }
    private_socket_queue_buffer* block = take_block();
    if (!first_) {
      first_ = block;
    } else {
      private_socket_queue_buffer* last = first_;
      while (last->next)
        last = last->next;
      last->next = block;
    }
    write_block_ = block;
    blocks_++;
  }
  write_block_->data[write_block_->write_count++] = c;
  if (write_block_->write_count == tesk_socket_queue_block_size)
    write_block_ = nullptr;
  return 1;
}

int tesk_socket_data_queue::store(const char* data, int length)
{
  if (!data)
    return 0;
  int stored = 0;
  while (stored < length && store(data[stored]))
    stored++;
  return stored;
}

int tesk_socket_data_queue::store(const char* text)
{
  if (!text)
    return 0;
  return store(text, (int)strlen(text));
}

int tesk_socket_data_queue::read_block(char* destination, int size)
{
  if (!first_ || !destination || size < 1)
    return 0;
  if (first_->read_position >= first_->write_count) {
    if (first_->next)
      warn("Warning in tesk_socket_data_queue::read_block(), top buffer empty in list of other buffers.");
    return 0;
  }
  int copied = 0;
  while (first_ && copied < size) {
    private_socket_queue_buffer* block = first_;
    int available = block->write_count - block->read_position;
    int take = available < size - copied ? available : size - copied;
    memcpy(destination + copied, block->data + block->read_position, take);
    block->read_position += take;
    copied += take;
    if (block->read_position < block->write_count)
      break;
    if (block->write_count < tesk_socket_queue_block_size) {
      // Still being written: it stays as the (empty) first block.
      if (block->next)
        warn("Warning in tesk_socket_data_queue::read_block(), more buffers in list than expected.");
      break;
    }
    first_ = block->next;
    if (write_block_ == block)
      write_block_ = nullptr;
    return_block(block);
    blocks_--;
  }
  return copied;
}

int tesk_socket_data_queue::is_empty() const
{
  if (!first_)
    return 1;
  return !first_->next && first_->read_position >= first_->write_count;
}

void tesk_socket_data_queue::clear()
{
  while (first_) {
    private_socket_queue_buffer* next = first_->next;
    return_block(first_);
    first_ = next;
  }
  write_block_ = nullptr;
  blocks_ = 0;
  limit_reached_ = 0;
}
