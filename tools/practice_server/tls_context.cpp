#include "tools/practice_server/tls_context.h"

#include "tesk_core/buffer.h"

#include <openssl/err.h>

SSL_CTX* practice_make_tls_context(X509* cert, EVP_PKEY* key, Buffer* error)
{
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  bool ok = context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) &&
            SSL_CTX_use_certificate(context, cert) == 1 &&
            SSL_CTX_use_PrivateKey(context, key) == 1 && SSL_CTX_check_private_key(context) == 1;
  if (!ok) {
    if (error) {
      error->append("cannot set up TLS");
      unsigned long code = ERR_get_error();
      if (code) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        error->append(": ");
        error->append(reason);
      }
    }
    ERR_clear_error();
    SSL_CTX_free(context);
    return nullptr;
  }
  SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF | SSL_OP_NO_RENEGOTIATION);
  return context;
}
