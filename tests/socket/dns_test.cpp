#include "tesk_socket/dns.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string dotted(in_addr address)
{
  char text[INET_ADDRSTRLEN];
  return inet_ntop(AF_INET, &address, text, sizeof text) ? text : "";
}

struct dotted_row
{
  const char* name;
  const char* address;  // null: not a dotted address, left to the resolver
};

const dotted_row dotted_table[] = {
    {"10.0.0.1", "10.0.0.1"},
    {"127.0.0.1", "127.0.0.1"},
    {"255.255.255.255", "255.255.255.255"},
    {"0.0.0.0", "0.0.0.0"},
    {"010.0.0.1", "10.0.0.1"},
    {"100.100.100.100", "100.100.100.100"},
    {"1.2.3", nullptr},
    {"256.1.1.1", nullptr},
    {"1.2.3.256", nullptr},
    {"1.2.3.4.5", nullptr},
    {"1.2.3.", nullptr},
    {".1.2.3", nullptr},
    {"1..2.3", nullptr},
    {"1.2.3.4 ", nullptr},
    {"1.2.3.x", nullptr},
    {"-1.2.3.4", nullptr},
    {"0001.0002.0003.4", nullptr},
    {"localhost", nullptr},
    {"", nullptr},
};

}  // namespace

TEST(dns, dotted_addresses_are_recognised_by_their_shape)
{
  for (const dotted_row& row : dotted_table) {
    in_addr address = {};
    int direct = tesk_dns_parse_dotted_address(row.name, &address);
    EXPECT_EQ(direct, row.address ? 1 : 0) << "'" << row.name << "'";
    if (direct && row.address) {
      EXPECT_EQ(dotted(address), row.address) << row.name;
    }
  }
}

struct lookup_row
{
  const char* name;
  const char* address;
};

// 1.2.3 is not dotted, so the resolver reads it in its own way (1.2.0.3); 010.0.0.1 is
// dotted and keeps its decimal meaning (a resolver would read octal: 8.0.0.1).
const lookup_row lookup_table[] = {
    {"10.0.0.1", "10.0.0.1"},
    {"010.0.0.1", "10.0.0.1"},
    {"1.2.3", "1.2.0.3"},
    {"localhost", "127.0.0.1"},
};

TEST(dns, lookup_fills_family_and_address_but_not_the_port)
{
  for (const lookup_row& row : lookup_table) {
    sockaddr_in address = {};
    address.sin_family = AF_UNSPEC;
    address.sin_port = htons(4321);
    ASSERT_EQ(tesk_dns_blocking_lookup(row.name, &address), 1) << row.name;
    EXPECT_EQ(address.sin_family, AF_INET) << row.name;
    EXPECT_EQ(dotted(address.sin_addr), row.address) << row.name;
    EXPECT_EQ(ntohs(address.sin_port), 4321) << row.name;
  }
}

TEST(dns, lookup_without_a_name_fails)
{
  sockaddr_in address = {};
  EXPECT_EQ(tesk_dns_blocking_lookup(nullptr, &address), 0);
}
