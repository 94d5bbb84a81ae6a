#include "tesk_socket/network_socket.h"

#include "tesk_core/notify.h"
#include "tesk_socket/error_codes.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

tesk_network_socket::~tesk_network_socket()
{
  close();
}

int tesk_network_socket::open(int family, int type, int protocol)
{
  close();
  fd_ = ::socket(family, type | SOCK_CLOEXEC, protocol);
  return fd_ >= 0;
}

void tesk_network_socket::close()
{
  if (fd_ < 0)
    return;
  ::close(fd_);
  fd_ = -1;
}

int tesk_network_socket::connect(const sockaddr* address, socklen_t length)
{
  if (::connect(fd_, address, length) == 0)
    return 0;
  return get_error_value();
}

int tesk_network_socket::read(char* buffer, int size)
{
  ssize_t count = ::read(fd_, buffer, (size_t)size);
  if (count >= 0)
    return (int)count;
  return get_error_value();
}

int tesk_network_socket::write(const char* data, int length)
{
  ssize_t count = ::send(fd_, data, (size_t)length, MSG_NOSIGNAL);
  if (count >= 0)
    return (int)count;
  return get_error_value();
}

int tesk_network_socket::wait_ready(int wanted, int milliseconds)
{
  struct pollfd entry = {fd_, 0, 0};
  if (wanted & TESK_READY_READ)
    entry.events |= POLLIN;
  if (wanted & TESK_READY_WRITE)
    entry.events |= POLLOUT;
  int count = ::poll(&entry, 1, milliseconds < 0 ? -1 : milliseconds);
  if (count < 0)
    return get_error_value();
  if (count == 0)
    return 0;
  if (entry.revents & POLLNVAL)
    return TESK_ERROR_BAD_ARGUMENT;
  int ready = 0;
  if (entry.revents & POLLIN)
    ready |= TESK_READY_READ;
  if (entry.revents & POLLOUT)
    ready |= TESK_READY_WRITE;
  if (entry.revents & (POLLERR | POLLHUP))
    ready |= wanted & (TESK_READY_READ | TESK_READY_WRITE);
  return ready;
}

int tesk_network_socket::get_pending_error()
{
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
    return get_error_value();
  return error == 0 ? 0 : tesk_error_code_from_system_error(error);
}

int tesk_network_socket::set_nonblocking_flag(int on)
{
  int flags = fcntl(fd_, F_GETFL, 0);
  if (flags < 0)
    return 0;
  flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  return fcntl(fd_, F_SETFL, flags) == 0;
}

int tesk_network_socket::set_blocking()
{
  if (set_nonblocking_flag(0))
    return 1;
  library_code_notify("Error in tesk_network_socket::set_blocking(), setting blocking mode failed.",
                      TESK_NOTIFY_FAILURE, TESK_SOURCE_SOCKET);
  return 0;
}

int tesk_network_socket::set_nonblocking()
{
  if (set_nonblocking_flag(1))
    return 1;
  library_code_notify(
      "Error in tesk_network_socket::set_nonblocking(), setting nonblocking mode failed.",
      TESK_NOTIFY_FAILURE, TESK_SOURCE_SOCKET);
  return 0;
}

int tesk_network_socket::get_error_value()
{
  return tesk_error_code_from_system_error(errno);
}

int tesk_network_socket::is_generic_retry_error_code(int code)
{
  return code == TESK_ERROR_INTERRUPTED || code == TESK_ERROR_IN_PROGRESS ||
         code == TESK_ERROR_WOULD_BLOCK || code == TESK_ERROR_NONE;
}
