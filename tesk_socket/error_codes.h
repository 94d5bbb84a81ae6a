#pragma once
// The networking library's error codes: negative ints shared by every socket call,
// and the mapping from system error numbers to them.

constexpr int TESK_ERROR_UNKNOWN = -1;               // any system error not listed below
constexpr int TESK_ERROR_NONE = -2;                  // system error 0
constexpr int TESK_ERROR_BAD_ARGUMENT = -11;         // EBADF, EINVAL, ENOTSOCK
constexpr int TESK_ERROR_FAULT = -12;                // EFAULT
constexpr int TESK_ERROR_NO_DESCRIPTORS = -13;       // ENFILE, EMFILE
constexpr int TESK_ERROR_NO_MEMORY = -14;            // ENOMEM, ENOBUFS
constexpr int TESK_ERROR_MESSAGE_TOO_BIG = -15;      // EMSGSIZE
constexpr int TESK_ERROR_ADDRESS_IN_USE = -16;       // EADDRINUSE
constexpr int TESK_ERROR_BROKEN_PIPE = -20;          // EPIPE, ESHUTDOWN
constexpr int TESK_ERROR_CONNECTION_RESET = -21;     // ECONNABORTED, ECONNRESET; failed TLS
constexpr int TESK_ERROR_HOST_DOWN = -22;            // EHOSTDOWN
constexpr int TESK_ERROR_HOST_UNREACHABLE = -23;     // EHOSTUNREACH
constexpr int TESK_ERROR_NETWORK_DOWN = -24;         // ENETDOWN
constexpr int TESK_ERROR_NETWORK_UNREACHABLE = -25;  // ENETUNREACH
constexpr int TESK_ERROR_NETWORK_RESET = -26;        // ENETRESET
constexpr int TESK_ERROR_WOULD_BLOCK = -30;          // EAGAIN, EWOULDBLOCK
constexpr int TESK_ERROR_IN_PROGRESS = -31;          // EINPROGRESS
constexpr int TESK_ERROR_INTERRUPTED = -32;          // EINTR
constexpr int TESK_ERROR_REFUSED = -40;              // ECONNREFUSED
constexpr int TESK_ERROR_TIMEOUT = -41;              // ETIMEDOUT; a time limit ran out
constexpr int TESK_ERROR_ALREADY = -42;              // EALREADY
constexpr int TESK_ERROR_IS_CONNECTED = -43;         // EISCONN
constexpr int TESK_ERROR_NOT_CONNECTED = -44;        // ENOTCONN
constexpr int TESK_ERROR_PEER_UNTRUSTED = -50;       // TLS peer refused by the trust check

// The library code for a system error number (by name, so it holds on every system).
int tesk_error_code_from_system_error(int system_error);
