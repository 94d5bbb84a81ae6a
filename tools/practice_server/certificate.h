#pragma once
// The server's TLS identity: a self-signed certificate made at start-up, or one
// loaded from PEM files.

#include <openssl/evp.h>
#include <openssl/x509.h>

class Buffer;

// Days the certificate made at start-up stays valid.
constexpr int practice_certificate_days = 365;

// Makes an EC P-256 key and a self-signed certificate for "localhost" (common name
// and subject alternative names DNS:localhost and IP:127.0.0.1), valid from an
// hour ago. 1 and *cert, *key set (the caller frees them); 0 with a reason in error.
int practice_make_certificate(X509** cert, EVP_PKEY** key, Buffer* error);
// Reads a PEM certificate and private key and checks that they belong together.
int practice_load_certificate(const char* cert_path, const char* key_path, X509** cert,
                              EVP_PKEY** key, Buffer* error);
// Writes the certificate as PEM to path (created 0644, replaced); 1 on success.
int practice_write_certificate(const char* path, X509* cert, Buffer* error);
