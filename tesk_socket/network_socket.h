#pragma once
// A thin owner of one socket descriptor that turns system error numbers into
// the library's negative error codes (tesk_socket/error_codes.h).

#include <sys/socket.h>

// Readiness bits of tesk_network_socket::wait_ready.
constexpr int TESK_READY_READ = 1;
constexpr int TESK_READY_WRITE = 2;

class tesk_network_socket
{
public:
  tesk_network_socket() = default;
  ~tesk_network_socket();
  tesk_network_socket(const tesk_network_socket&) = delete;
  tesk_network_socket& operator=(const tesk_network_socket&) = delete;

  int open(int family, int type, int protocol);    // 1 when a descriptor was created, else 0
  void close();                                      // closes the descriptor if open
  int is_open() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }             // -1 when closed

  int connect(const sockaddr* address, socklen_t length);  // 0 or an error code
  int read(char* buffer, int size);                  // bytes (0: end of stream) or an error code
  int write(const char* data, int length);           // bytes or an error code; never raises SIGPIPE
  // Waits at most milliseconds (negative: no limit) until the descriptor is ready for
  // the wanted TESK_READY_* bits. Returns the ready bits, 0 on time-out, or an error
  // code (-32 when interrupted). A pending error or hang-up counts as ready, as the
  // following call then reports it.
  int wait_ready(int wanted, int milliseconds);
  // The error left on the socket by an asynchronous connect: 0 or an error code.
  int get_pending_error();

  int set_blocking();                                // 1, or 0 after a report
  int set_nonblocking();                             // 1, or 0 after a report

  static int get_error_value();                      // the code for the current errno
  static int is_generic_retry_error_code(int code);  // 1 for -32, -31, -30, -2

private:
  int set_nonblocking_flag(int on);

  int fd_ = -1;
};
