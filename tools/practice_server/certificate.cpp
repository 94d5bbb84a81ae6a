#include "tools/practice_server/certificate.h"

#include "tesk_core/buffer.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <cstdio>

static int fail(Buffer* error, const char* what)
{
  if (error) {
    error->append(what);
    unsigned long code = ERR_get_error();
    if (code) {
      char reason[256];
      ERR_error_string_n(code, reason, sizeof reason);
      error->append(": ");
      error->append(reason);
    }
  }
  ERR_clear_error();
  return 0;
}

static int add_extension(X509* cert, int nid, const char* value)
{
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension)
    return 0;
  int ok = X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
  return ok;
}

static int random_serial(X509* cert)
{
  BIGNUM* number = BN_new();
  int ok = number && BN_rand(number, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) &&
           BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert)) != nullptr;
  BN_free(number);
  return ok;
}

int practice_make_certificate(X509** cert, EVP_PKEY** key, Buffer* error)
{
  EVP_PKEY* made_key = EVP_EC_gen("P-256");
  if (!made_key)
    return fail(error, "cannot make an EC P-256 key");
  X509* made = X509_new();
  X509_NAME* name = made ? X509_get_subject_name(made) : nullptr;
  bool ok = made && X509_set_version(made, 2) && random_serial(made) &&
            X509_gmtime_adj(X509_getm_notBefore(made), -3600) &&
            X509_gmtime_adj(X509_getm_notAfter(made), 86400L * practice_certificate_days) &&
            X509_set_pubkey(made, made_key) && name &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       (const unsigned char*)"localhost", -1, -1, 0) &&
            X509_set_issuer_name(made, name) &&
            add_extension(made, NID_basic_constraints, "critical,CA:FALSE") &&
            add_extension(made, NID_key_usage, "critical,digitalSignature") &&
            add_extension(made, NID_ext_key_usage, "serverAuth") &&
            add_extension(made, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
            add_extension(made, NID_subject_key_identifier, "hash") &&
            X509_sign(made, made_key, EVP_sha256()) > 0;
  if (!ok) {
    X509_free(made);
    EVP_PKEY_free(made_key);
    return fail(error, "cannot make the certificate");
  }
  *cert = made;
  *key = made_key;
  return 1;
}

int practice_load_certificate(const char* cert_path, const char* key_path, X509** cert,
                              EVP_PKEY** key, Buffer* error)
{
  FILE* file = fopen(cert_path, "r");
  if (!file) {
    if (error) {
      error->append("cannot open ");
      error->append(cert_path);
    }
    return 0;
  }
  X509* loaded = PEM_read_X509(file, nullptr, nullptr, nullptr);
  fclose(file);
  if (!loaded)
    return fail(error, "no PEM certificate in the --cert file");

  file = fopen(key_path, "r");
  if (!file) {
    X509_free(loaded);
    if (error) {
      error->append("cannot open ");
      error->append(key_path);
    }
    return 0;
  }
  EVP_PKEY* loaded_key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
  fclose(file);
  if (!loaded_key) {
    X509_free(loaded);
    return fail(error, "no PEM private key in the --key file");
  }
  if (X509_check_private_key(loaded, loaded_key) != 1) {
    X509_free(loaded);
    EVP_PKEY_free(loaded_key);
    return fail(error, "the key does not belong to the certificate");
  }
  *cert = loaded;
  *key = loaded_key;
  return 1;
}

int practice_write_certificate(const char* path, X509* cert, Buffer* error)
{
  FILE* file = fopen(path, "w");
  if (!file) {
    if (error) {
      error->append("cannot write ");
      error->append(path);
    }
    return 0;
  }
  int ok = PEM_write_X509(file, cert);
  if (fclose(file) != 0)
    ok = 0;
  if (!ok)
    return fail(error, "cannot write the certificate");
  return 1;
}
