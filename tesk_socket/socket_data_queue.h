#pragma once
// First-in, first-out byte queue of fixed-size blocks. Consumed blocks go to a
// process-wide pool and are reused by every queue, so steady use never allocates.

constexpr int tesk_socket_queue_block_size = 4072;

struct private_socket_queue_buffer
{
  int write_count;                         // bytes stored, 0..block size
  int read_position;                       // bytes already taken, 0..write_count
  private_socket_queue_buffer* next;
  char data[tesk_socket_queue_block_size];
};

// Number of empty blocks waiting in the shared pool.
int tesk_socket_queue_pool_size();

class tesk_socket_data_queue
{
public:
  tesk_socket_data_queue() = default;
  ~tesk_socket_data_queue();                // returns every block to the pool
  tesk_socket_data_queue(const tesk_socket_data_queue&) = delete;
  tesk_socket_data_queue& operator=(const tesk_socket_data_queue&) = delete;

  // Caps the blocks held (zero or negative: no limit).
  void set_block_limit(int blocks) { block_limit_ = blocks; }
  int store(char c);                                  // 1 stored, 0 refused at the limit
  int store(const char* data, int length);            // bytes stored
  int store(const char* text);                        // bytes of a NUL-terminated text stored
  int read_block(char* destination, int size);        // bytes moved out, at most size
  int is_empty() const;                               // 1 when nothing is left to read
  void clear();                                       // every block back to the pool
  int block_count() const { return blocks_; }         // blocks held now
  int limit_reached() const { return limit_reached_; }  // a store was refused at the limit

private:
  private_socket_queue_buffer* first_ = nullptr;
  private_socket_queue_buffer* write_block_ = nullptr;
  int block_limit_ = -1;
  int blocks_ = 0;
  int limit_reached_ = 0;
};
