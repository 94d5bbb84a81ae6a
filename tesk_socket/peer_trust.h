#pragma once
// Whether a TLS peer that finished its handshake may be used: a certificate that
// chains to a trusted authority and names the expected host, or else one that
// matches (or, on first contact, becomes) the pin remembered for host:port.

#include "tesk_socket/certificate_pins.h"

#include <openssl/types.h>

// Trust results (tesk_tcp_socket::get_trust_result).
constexpr int TESK_TRUST_NOT_CHECKED = 0;      // no TLS handshake has finished (or TLS is off)
constexpr int TESK_TRUST_CA_VERIFIED = 1;      // accepted: trusted chain, host name matches
constexpr int TESK_TRUST_PIN_MATCHED = 2;      // accepted: same certificate as pinned before
constexpr int TESK_TRUST_FIRST_USE = 3;        // accepted: unknown host:port, pinned just now
constexpr int TESK_TRUST_PIN_MISMATCH = 4;     // refused: differs from the pinned certificate
constexpr int TESK_TRUST_UNVERIFIED = 5;       // refused: not verified and no pin file to use
constexpr int TESK_TRUST_PIN_STORE_FAILED = 6; // refused: not verified, and the pin file could not be used
constexpr int TESK_TRUST_AUTHORITY_LOST = 7;   // refused: not verified, where an authority once vouched

// 1 for the results that let the connection be used.
int tesk_trust_is_accepted(int trust_result);

// Makes the handshake send host as the server name and check the certificate against
// it (a dotted or IPv6 address is checked as an address and not sent). 1 on success.
int tesk_ssl_set_expected_host(SSL* ssl, const char* host);

// Writes the SHA-256 fingerprint of certificate as "AB:CD:..." into out (capacity
// bytes, at least TESK_FINGERPRINT_CAPACITY). 1 on success, else 0 and out empty.
int tesk_certificate_fingerprint(X509* certificate, char* out, int capacity);

// Decides the trust result for the peer of ssl, whose handshake has completed, and
// stores its fingerprint in fingerprint (capacity bytes; empty without a certificate).
// host and port name the peer; pin_file is the pin store to use, or null to accept
// only a verified peer. A first contact is pinned in the file before this returns; a
// verified peer is remembered as such, so that a later unverified certificate for the
// same host:port is refused instead of being trusted on first use.
int tesk_decide_peer_trust(SSL* ssl, const char* host, int port, const char* pin_file,
                           char* fingerprint, int capacity);
