#include "support/test_certificate.h"

#include <cstdio>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

constexpr long validity_seconds = 24L * 3600;

bool add_extension(X509* certificate, X509* issuer, int nid, const char* value)
{
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension)
    return false;
  bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

}  // namespace

test_certificate::test_certificate(const char* common_name, const char* alt_names,
                                   const test_certificate* issuer, bool is_authority)
{
  key_ = EVP_EC_gen("P-256");
  X509* made = X509_new();
  if (!key_ || !made) {
    X509_free(made);
    return;
  }
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  serial[0] &= 0x7f;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(made));
  BN_free(number);
  X509_set_version(made, 2);
  X509_gmtime_adj(X509_getm_notBefore(made), -60);
  X509_gmtime_adj(X509_getm_notAfter(made), validity_seconds);
  X509_set_pubkey(made, key_);
  X509_NAME* name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  X509* signer = issuer ? issuer->certificate_ : made;
  EVP_PKEY* signing_key = issuer ? issuer->key_ : key_;
  X509_set_issuer_name(made, X509_get_subject_name(signer));
  bool good = add_extension(made, signer, NID_basic_constraints,
                            is_authority ? "critical,CA:TRUE" : "critical,CA:FALSE") &&
              add_extension(made, signer, NID_subject_key_identifier, "hash") &&
              (is_authority || !alt_names || !*alt_names ||
               add_extension(made, signer, NID_subject_alt_name, alt_names)) &&
              (!is_authority || add_extension(made, signer, NID_key_usage, "critical,keyCertSign,cRLSign")) &&
              X509_sign(made, signing_key, EVP_sha256()) > 0;
  if (good)
    certificate_ = made;
  else
    X509_free(made);
}

test_certificate::~test_certificate()
{
  X509_free(certificate_);
  EVP_PKEY_free(key_);
}

std::string test_certificate::fingerprint() const
{
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!certificate_ || X509_digest(certificate_, EVP_sha256(), digest, &length) != 1)
    return "";
  std::string text;
  char pair[4];
  for (unsigned int i = 0; i < length; i++) {
    snprintf(pair, sizeof pair, i ? ":%02X" : "%02X", digest[i]);
    text += pair;
  }
  return text;
}

bool test_certificate::write_pem(const std::string& certificate_path,
                                 const std::string& key_path) const
{
  if (!ok())
    return false;
  FILE* file = fopen(certificate_path.c_str(), "w");
  if (!file)
    return false;
  bool written = PEM_write_X509(file, certificate_) == 1;
  written = fclose(file) == 0 && written;
  if (!written || key_path.empty())
    return written;
  file = fopen(key_path.c_str(), "w");
  if (!file)
    return false;
  written = PEM_write_PrivateKey(file, key_, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  return fclose(file) == 0 && written;
}
