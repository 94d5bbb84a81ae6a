#include "tesk_socket/ssl_context.h"

#include "tesk_core/notify.h"
#include "tesk_socket/dh_groups.h"

#include <cstdio>
#include <openssl/err.h>
#include <openssl/ssl.h>

SSL_CTX* global_ssl_context = nullptr;
const char* global_ssl_cipher_parms = "HIGH:@STRENGTH:!aNULL";

namespace {

constexpr int error_text_capacity = 256;
constexpr int error_line_capacity = error_text_capacity + 32;

int startup_result = -1;  // -1 until tesk_ssl_startup has run

void report_first_error(int kind)
{
  char text[error_text_capacity];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  library_code_notify(text, kind, TESK_SOURCE_SOCKET);
  ERR_clear_error();
}

// All settings or none: a context missing its trust store or version floor would
// connect with less protection than the caller asked for.
SSL_CTX* make_context()
{
  if (OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS,
                       nullptr) != 1)
    return nullptr;
  const SSL_METHOD* method = TLS_method();
  if (!method)
    return nullptr;
  SSL_CTX* context = SSL_CTX_new(method);
  if (!context)
    return nullptr;
  SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
  // Trust is decided after the handshake (tesk_tcp_socket), so the handshake itself
  // must not stop at an unknown certificate.
  SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
  if (SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1 ||
      SSL_CTX_set_default_verify_paths(context) != 1 ||
      SSL_CTX_set_cipher_list(context, global_ssl_cipher_parms) != 1) {
    SSL_CTX_free(context);
    return nullptr;
  }
  tesk_ssl_register_dh_callback(context);
  return context;
}

}  // namespace

int tesk_ssl_startup()
{
  if (startup_result >= 0)
    return startup_result;
  ERR_clear_error();
  global_ssl_context = make_context();
  startup_result = global_ssl_context ? 1 : 0;
  if (!startup_result)
    report_first_error(TESK_NOTIFY_ERROR);
  return startup_result;
}

int tesk_ssl_add_trusted_certificates(const char* pem_file)
{
  if (!global_ssl_context || !pem_file) {
    library_code_notify("Error in tesk_ssl_add_trusted_certificates(), no TLS context or file.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_SOCKET);
    return 0;
  }
  ERR_clear_error();
  if (SSL_CTX_load_verify_locations(global_ssl_context, pem_file, nullptr) == 1)
    return 1;
  library_code_notify("Error in tesk_ssl_add_trusted_certificates(), unable to load the file.",
                      TESK_NOTIFY_FAILURE, TESK_SOURCE_SOCKET);
  report_first_error(TESK_NOTIFY_INFO);
  return 0;
}

void tesk_ssl_report_error_line(int number)
{
  char text[error_text_capacity];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  char line[error_line_capacity];
  snprintf(line, sizeof line, "%s - err code %d.", text, number);
  library_code_notify(line, TESK_NOTIFY_INFO, TESK_SOURCE_SOCKET);
  ERR_clear_error();
}
