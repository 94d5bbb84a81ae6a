// The groups are deprecated OpenSSL objects; inspecting them needs the old calls.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "support/log_capture.h"
#include "tesk_socket/dh_groups.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/dh.h>

namespace {

// Fermat's test to base 3: a mistyped byte fails it (OpenSSL's own prime checks take
// seconds on the larger groups).
bool passes_fermat_test(const BIGNUM* n, BN_CTX* context)
{
  BIGNUM* exponent = BN_dup(n);
  BIGNUM* base = BN_new();
  BIGNUM* result = BN_new();
  bool passed = exponent && base && result && BN_sub_word(exponent, 1) && BN_set_word(base, 3) &&
                BN_mod_exp(result, base, exponent, n, context) && BN_is_one(result);
  BN_free(exponent);
  BN_free(base);
  BN_free(result);
  return passed;
}

// A prime p whose (p - 1) / 2 is prime too.
bool is_safe_prime(const BIGNUM* p)
{
  BN_CTX* context = BN_CTX_new();
  BIGNUM* q = BN_dup(p);
  bool safe = q && BN_sub_word(q, 1) && BN_rshift1(q, q) && passes_fermat_test(p, context) &&
              passes_fermat_test(q, context);
  BN_free(q);
  BN_CTX_free(context);
  return safe;
}

}  // namespace

TEST(dh_groups, every_supported_length_gives_a_safe_prime_of_that_length_with_generator_2)
{
  for (int bits : {512, 768, 1024, 1536, 2048, 3072, 4096}) {
    DH* group = get_tmp_dh_callback(nullptr, 0, bits);
    ASSERT_NE(group, nullptr) << bits;
    const BIGNUM* p = nullptr;
    const BIGNUM* g = nullptr;
    DH_get0_pqg(group, &p, nullptr, &g);
    EXPECT_EQ(BN_num_bits(p), bits);
    EXPECT_TRUE(BN_is_word(g, 2)) << bits;
    EXPECT_TRUE(is_safe_prime(p)) << bits;
  }
}

TEST(dh_groups, a_group_is_built_once_and_then_returned_again)
{
  DH* first = get_tmp_dh_callback(nullptr, 0, 2048);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(get_tmp_dh_callback(nullptr, 0, 2048), first);
  EXPECT_EQ(ssl_get_dh2048(), first);
  EXPECT_NE(ssl_get_dh4096(), first);
}

TEST(dh_groups, unsupported_short_length_reports_both_warnings_and_gives_null)
{
  log_capture log;
  EXPECT_EQ(get_tmp_dh_callback(nullptr, 1, 1000), nullptr);
  EXPECT_EQ(log.count("Warning in get_tmp_dh_callback(), requested short key length 1000, export 1.\n"), 1);
  EXPECT_EQ(log.count("Warning in get_tmp_dh_callback(), unsupported key length 1000, export 1.\n"), 1);
}

TEST(dh_groups, supported_short_length_reports_only_that_it_is_short)
{
  log_capture log;
  EXPECT_NE(get_tmp_dh_callback(nullptr, 0, 768), nullptr);
  EXPECT_EQ(log.count("requested short key length  768, export 0."), 1);
  EXPECT_EQ(log.count("unsupported key length"), 0);
  EXPECT_NE(get_tmp_dh_callback(nullptr, 0, 1024), nullptr);
  EXPECT_EQ(log.count("short key length"), 1);
}
