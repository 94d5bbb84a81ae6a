#include "tesk_socket/peer_trust.h"

#include "tesk_core/notify.h"
#include "tesk_socket/certificate_pins.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

int is_address_literal(const char* host)
{
  unsigned char address[sizeof(in6_addr)];
  return inet_pton(AF_INET, host, address) == 1 || inet_pton(AF_INET6, host, address) == 1;
}

}  // namespace

int tesk_trust_is_accepted(int trust_result)
{
  return trust_result == TESK_TRUST_CA_VERIFIED || trust_result == TESK_TRUST_PIN_MATCHED ||
         trust_result == TESK_TRUST_FIRST_USE;
}

int tesk_ssl_set_expected_host(SSL* ssl, const char* host)
{
  if (!ssl || !host || !*host)
    return 0;
  if (is_address_literal(host))
    return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host) == 1;
  return SSL_set_tlsext_host_name(ssl, host) == 1 && SSL_set1_host(ssl, host) == 1;
}

int tesk_certificate_fingerprint(X509* certificate, char* out, int capacity)
{
  if (!out || capacity < TESK_FINGERPRINT_CAPACITY)
    return 0;
  out[0] = 0;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!certificate || X509_digest(certificate, EVP_sha256(), digest, &length) != 1)
    return 0;
  int used = 0;
  for (unsigned int i = 0; i < length; i++)
    used += snprintf(out + used, (size_t)(capacity - used), i ? ":%02X" : "%02X", digest[i]);
  return 1;
}

int tesk_decide_peer_trust(SSL* ssl, const char* host, int port, const char* pin_file,
                           char* fingerprint, int capacity)
{
  if (fingerprint && capacity > 0)
    fingerprint[0] = 0;
  if (!ssl)
    return TESK_TRUST_UNVERIFIED;
  X509* certificate = SSL_get1_peer_certificate(ssl);
  int have_fingerprint = tesk_certificate_fingerprint(certificate, fingerprint, capacity);
  X509_free(certificate);
  if (!have_fingerprint)
    return TESK_TRUST_UNVERIFIED;
  if (!host || !*host) {
    library_code_notify("Error in tesk_decide_peer_trust(), no peer host name to check against.",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_SOCKET);
    return TESK_TRUST_UNVERIFIED;
  }
  int verified = SSL_get_verify_result(ssl) == X509_V_OK;
  if (verified && !pin_file)
    return TESK_TRUST_CA_VERIFIED;
  if (!pin_file)
    return TESK_TRUST_UNVERIFIED;

  tesk_certificate_pins pins;
  if (!pins.load(pin_file)) {
    library_code_notify("Error in tesk_decide_peer_trust(), unable to read the pin file.",
                        TESK_NOTIFY_FAILURE, TESK_SOURCE_SOCKET);
    return verified ? TESK_TRUST_CA_VERIFIED : TESK_TRUST_PIN_STORE_FAILED;
  }
  const char* pinned = pins.find(host, port);
  if (verified) {
    // Written once, not at every connect.
    if ((!pinned || strcmp(pinned, TESK_PIN_AUTHORITY) != 0) && !pins.add(host, port, TESK_PIN_AUTHORITY))
      library_code_notify("Warning in tesk_decide_peer_trust(), unable to remember that the peer "
                          "was verified by an authority.",
                          TESK_NOTIFY_WARNING, TESK_SOURCE_SOCKET);
    return TESK_TRUST_CA_VERIFIED;
  }
  if (pinned && strcmp(pinned, TESK_PIN_AUTHORITY) == 0)
    return TESK_TRUST_AUTHORITY_LOST;
  if (pinned)
    return strcmp(pinned, fingerprint) == 0 ? TESK_TRUST_PIN_MATCHED : TESK_TRUST_PIN_MISMATCH;
  return pins.add(host, port, fingerprint) ? TESK_TRUST_FIRST_USE : TESK_TRUST_PIN_STORE_FAILED;
}
