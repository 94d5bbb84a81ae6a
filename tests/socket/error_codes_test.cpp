#include "tesk_socket/error_codes.h"
#include "tesk_socket/network_socket.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

struct mapping_row
{
  const char* name;
  int system_error;
  int code;
};

const mapping_row mapping_table[] = {
    {"none", 0, -2},
    {"EBADF", EBADF, -11},
    {"EINVAL", EINVAL, -11},
    {"ENOTSOCK", ENOTSOCK, -11},
    {"EFAULT", EFAULT, -12},
    {"ENFILE", ENFILE, -13},
    {"EMFILE", EMFILE, -13},
    {"ENOMEM", ENOMEM, -14},
    {"ENOBUFS", ENOBUFS, -14},
    {"EMSGSIZE", EMSGSIZE, -15},
    {"EADDRINUSE", EADDRINUSE, -16},
    {"EPIPE", EPIPE, -20},
    {"ESHUTDOWN", ESHUTDOWN, -20},
    {"ECONNABORTED", ECONNABORTED, -21},
    {"ECONNRESET", ECONNRESET, -21},
    {"EHOSTDOWN", EHOSTDOWN, -22},
    {"EHOSTUNREACH", EHOSTUNREACH, -23},
    {"ENETDOWN", ENETDOWN, -24},
    {"ENETUNREACH", ENETUNREACH, -25},
    {"ENETRESET", ENETRESET, -26},
    {"EAGAIN", EAGAIN, -30},
    {"EWOULDBLOCK", EWOULDBLOCK, -30},
    {"EINPROGRESS", EINPROGRESS, -31},
    {"EINTR", EINTR, -32},
    {"ECONNREFUSED", ECONNREFUSED, -40},
    {"ETIMEDOUT", ETIMEDOUT, -41},
    {"EALREADY", EALREADY, -42},
    {"EISCONN", EISCONN, -43},
    {"ENOTCONN", ENOTCONN, -44},
    {"ENOENT (unlisted)", ENOENT, -1},
    {"EACCES (unlisted)", EACCES, -1},
    {"EPERM (unlisted)", EPERM, -1},
};

}  // namespace

TEST(error_codes, system_errors_map_by_name)
{
  for (const mapping_row& row : mapping_table) {
    EXPECT_EQ(tesk_error_code_from_system_error(row.system_error), row.code) << row.name;
    errno = row.system_error;
    EXPECT_EQ(tesk_network_socket::get_error_value(), row.code) << row.name;
  }
}

TEST(error_codes, only_interrupted_in_progress_would_block_and_none_are_retried)
{
  for (int code = -60; code <= 0; code++) {
    bool retry = code == -32 || code == -31 || code == -30 || code == -2;
    EXPECT_EQ(tesk_network_socket::is_generic_retry_error_code(code), retry ? 1 : 0) << code;
  }
}
