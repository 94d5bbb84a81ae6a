#pragma once
// The one process-wide TLS context from which every TLS socket is made. It is set
// up on the main thread before any other thread exists and only read afterwards.

#include <openssl/types.h>

extern SSL_CTX* global_ssl_context;            // null until tesk_ssl_startup succeeds
extern const char* global_ssl_cipher_parms;    // cipher list in force: "HIGH:@STRENGTH:!aNULL"

// Creates the context: TLS 1.2 or newer, the system's trusted certificates, the cipher
// list, a peer close without close_notify read as an orderly close, and the DH
// callback. 1 on success; 0 after reporting the failure, leaving no context. Later
// calls return the first call's result and change nothing.
int tesk_ssl_startup();

// Adds the certificates of a PEM file to those the context trusts (for a private
// certificate authority). 1 on success, 0 after a report. Call before connecting.
int tesk_ssl_add_trusted_certificates(const char* pem_file);

// Reports (kind 256) "<first queued TLS error> - err code <number>." and empties the
// TLS error queue.
void tesk_ssl_report_error_line(int number);
