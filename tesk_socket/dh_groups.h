#pragma once
// Seven fixed Diffie-Hellman groups (512 to 4096-bit safe primes, generator 2) for the
// server side of a TLS connection. Each is built on first use and kept for the run.
// Only a server asks for them; this program's sockets are clients.

#include <openssl/types.h>

// The group for key_length bits (512, 768, 1024, 1536, 2048, 3072 or 4096), or null.
// Reports lengths below 1024 and unsupported lengths.
DH* get_tmp_dh_callback(SSL* ssl, int is_export, int key_length);

// Each builds its group on first call and returns the same object afterwards (null if
// it cannot be built).
DH* ssl_get_dh0512();
DH* ssl_get_dh0768();
DH* ssl_get_dh1024();
DH* ssl_get_dh1536();
DH* ssl_get_dh2048();
DH* ssl_get_dh3072();
DH* ssl_get_dh4096();

// Registers get_tmp_dh_callback with a TLS context.
void tesk_ssl_register_dh_callback(SSL_CTX* context);
