#include "tools/practice_server/certificate.h"

#include "support/temp_dir.h"
#include "tesk_core/buffer.h"

#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <ctime>
#include <string>

struct identity
{
  X509* cert = nullptr;
  EVP_PKEY* key = nullptr;
  ~identity()
  {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

static void write_key(const std::string& path, EVP_PKEY* key)
{
  FILE* file = fopen(path.c_str(), "w");
  ASSERT_NE(nullptr, file);
  ASSERT_EQ(1, PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr));
  fclose(file);
}

TEST(Certificate, MadeForLocalhostAndLoopback)
{
  identity made;
  Buffer error;
  ASSERT_EQ(1, practice_make_certificate(&made.cert, &made.key, &error)) << error.text();

  EXPECT_EQ(1, X509_check_host(made.cert, "localhost", 0, 0, nullptr));
  EXPECT_EQ(1, X509_check_ip_asc(made.cert, "127.0.0.1", 0));
  EXPECT_NE(1, X509_check_host(made.cert, "example.org", 0, 0, nullptr));
  char common_name[64] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(made.cert), NID_commonName, common_name,
                            sizeof common_name);
  EXPECT_STREQ("localhost", common_name);

  EXPECT_EQ(1, X509_verify(made.cert, made.key)) << "self-signed by its own key";
  EXPECT_EQ(1, X509_check_private_key(made.cert, made.key));
  EXPECT_EQ(EVP_PKEY_EC, EVP_PKEY_get_base_id(made.key));
  char group[32] = {};
  size_t length = 0;
  EVP_PKEY_get_utf8_string_param(made.key, "group", group, sizeof group, &length);
  EXPECT_STREQ("prime256v1", group);

  time_t now = time(nullptr);
  EXPECT_LT(X509_cmp_time(X509_get0_notBefore(made.cert), &now), 0);
  EXPECT_GT(X509_cmp_time(X509_get0_notAfter(made.cert), &now), 0);
  EXPECT_EQ(1, X509_check_purpose(made.cert, X509_PURPOSE_SSL_SERVER, 0));
}

TEST(Certificate, TwoStartsGiveDifferentKeysAndSerials)
{
  identity first, second;
  ASSERT_EQ(1, practice_make_certificate(&first.cert, &first.key, nullptr));
  ASSERT_EQ(1, practice_make_certificate(&second.cert, &second.key, nullptr));
  EXPECT_NE(1, EVP_PKEY_eq(first.key, second.key));
  EXPECT_NE(0, ASN1_INTEGER_cmp(X509_get0_serialNumber(first.cert),
                                X509_get0_serialNumber(second.cert)));
}

TEST(Certificate, LoadsAMatchingPairAndRefusesOthers)
{
  temp_dir dir;
  identity made, other;
  ASSERT_EQ(1, practice_make_certificate(&made.cert, &made.key, nullptr));
  ASSERT_EQ(1, practice_make_certificate(&other.cert, &other.key, nullptr));
  std::string cert_path = dir.path() + "/cert.pem";
  ASSERT_EQ(1, practice_write_certificate(cert_path.c_str(), made.cert, nullptr));
  write_key(dir.path() + "/key.pem", made.key);
  write_key(dir.path() + "/other.pem", other.key);
  dir.write_file("junk.pem", "not a certificate\n");

  identity loaded;
  Buffer error;
  ASSERT_EQ(1, practice_load_certificate(cert_path.c_str(), (dir.path() + "/key.pem").c_str(),
                                         &loaded.cert, &loaded.key, &error))
      << error.text();
  EXPECT_EQ(0, X509_cmp(made.cert, loaded.cert));

  struct bad_case
  {
    const char* name;
    std::string cert;
    std::string key;
  } cases[] = {
      {"key_of_another_certificate", cert_path, dir.path() + "/other.pem"},
      {"missing_certificate", dir.path() + "/none.pem", dir.path() + "/key.pem"},
      {"missing_key", cert_path, dir.path() + "/none.pem"},
      {"junk_certificate", dir.path() + "/junk.pem", dir.path() + "/key.pem"},
      {"junk_key", cert_path, dir.path() + "/junk.pem"},
  };
  for (const bad_case& row : cases) {
    SCOPED_TRACE(row.name);
    identity refused;
    Buffer reason;
    EXPECT_EQ(0, practice_load_certificate(row.cert.c_str(), row.key.c_str(), &refused.cert,
                                           &refused.key, &reason));
    EXPECT_EQ(nullptr, refused.cert);
    EXPECT_EQ(nullptr, refused.key);
    EXPECT_NE(0, reason.length());
  }
}
