#pragma once
// EC P-256 keys and X.509 certificates made in-process for TLS tests: self-signed,
// or signed by another test certificate acting as a certificate authority.

#include <openssl/types.h>
#include <string>

class test_certificate
{
public:
  // alt_names as in a certificate extension, e.g. "DNS:localhost,IP:127.0.0.1" (may be
  // empty). issuer null: self-signed. is_authority: may sign other certificates.
  test_certificate(const char* common_name, const char* alt_names,
                   const test_certificate* issuer = nullptr, bool is_authority = false);
  ~test_certificate();
  test_certificate(const test_certificate&) = delete;
  test_certificate& operator=(const test_certificate&) = delete;

  bool ok() const { return certificate_ && key_; }
  X509* certificate() const { return certificate_; }
  EVP_PKEY* key() const { return key_; }
  // SHA-256 of the DER form as upper-case hex pairs joined by colons.
  std::string fingerprint() const;
  // Writes the certificate and (if key_path is not empty) the key as PEM files.
  bool write_pem(const std::string& certificate_path, const std::string& key_path) const;

private:
  X509* certificate_ = nullptr;
  EVP_PKEY* key_ = nullptr;
};
