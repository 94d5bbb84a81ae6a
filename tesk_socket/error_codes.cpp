#include "tesk_socket/error_codes.h"

#include <cerrno>

int tesk_error_code_from_system_error(int system_error)
{
  switch (system_error) {
  case 0: return TESK_ERROR_NONE;
  case EBADF:
  case EINVAL:
  case ENOTSOCK: return TESK_ERROR_BAD_ARGUMENT;
  case EFAULT: return TESK_ERROR_FAULT;
  case ENFILE:
  case EMFILE: return TESK_ERROR_NO_DESCRIPTORS;
  case ENOMEM:
  case ENOBUFS: return TESK_ERROR_NO_MEMORY;
  case EMSGSIZE: return TESK_ERROR_MESSAGE_TOO_BIG;
  case EADDRINUSE: return TESK_ERROR_ADDRESS_IN_USE;
  case EPIPE:
  case ESHUTDOWN: return TESK_ERROR_BROKEN_PIPE;
  case ECONNABORTED:
  case ECONNRESET: return TESK_ERROR_CONNECTION_RESET;
  case EHOSTDOWN: return TESK_ERROR_HOST_DOWN;
  case EHOSTUNREACH: return TESK_ERROR_HOST_UNREACHABLE;
  case ENETDOWN: return TESK_ERROR_NETWORK_DOWN;
  case ENETUNREACH: return TESK_ERROR_NETWORK_UNREACHABLE;
  case ENETRESET: return TESK_ERROR_NETWORK_RESET;
  case EAGAIN: return TESK_ERROR_WOULD_BLOCK;
#if EWOULDBLOCK != EAGAIN
  case EWOULDBLOCK: return TESK_ERROR_WOULD_BLOCK;
#endif
  case EINPROGRESS: return TESK_ERROR_IN_PROGRESS;
  case EINTR: return TESK_ERROR_INTERRUPTED;
  case ECONNREFUSED: return TESK_ERROR_REFUSED;
  case ETIMEDOUT: return TESK_ERROR_TIMEOUT;
  case EALREADY: return TESK_ERROR_ALREADY;
  case EISCONN: return TESK_ERROR_IS_CONNECTED;
  case ENOTCONN: return TESK_ERROR_NOT_CONNECTED;
  default: return TESK_ERROR_UNKNOWN;
  }
}
