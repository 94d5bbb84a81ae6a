#pragma once
// The server side TLS context shared by every connection.

#include <openssl/ssl.h>

class Buffer;

// TLS 1.2 or newer with the given certificate and key (the context takes its own
// references). Writes may be partial and retried from a moved queue; a peer that
// vanishes without close_notify reads as an end of stream. Null with a reason in
// error on failure; free with SSL_CTX_free.
SSL_CTX* practice_make_tls_context(X509* cert, EVP_PKEY* key, Buffer* error);
