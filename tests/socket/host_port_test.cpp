#include "tesk_socket/host_port.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(HostPort, ParsesHostAndPort)
{
  struct row { const char* text; int ok; const char* host; int port; };
  for (row c : std::vector<row>{{"127.0.0.1:8080", 1, "127.0.0.1", 8080},
                                {"web.test:1", 1, "web.test", 1},
                                {"web.test:65535", 1, "web.test", 65535},
                                {"web.test:65536", 0, "", 0},
                                {"web.test:0", 0, "", 0},
                                {"web.test:", 0, "", 0},
                                {":80", 0, "", 0},
                                {"web.test", 0, "", 0},
                                {"web.test:8x", 0, "", 0},
                                {"bad host:80", 0, "", 0}}) {
    SCOPED_TRACE(c.text);
    tesk_host_port address = {"unchanged", 7};
    EXPECT_EQ(c.ok, tesk_parse_host_port(c.text, &address));
    EXPECT_STREQ(c.ok ? c.host : "unchanged", address.host);
    EXPECT_EQ(c.ok ? c.port : 7, address.port);
  }
}

TEST(HostPort, EnvironmentOverridesTheBuiltInServer)
{
  unsetenv("RUVANE_WEB");
  tesk_host_port built_in = tesk_web_server_address();
  EXPECT_STREQ(tesk_web_host, built_in.host);
  EXPECT_EQ(80, built_in.port);
  setenv("RUVANE_WEB", "127.0.0.1:18080", 1);
  tesk_host_port local = tesk_web_server_address();
  EXPECT_STREQ("127.0.0.1", local.host);
  EXPECT_EQ(18080, local.port);
  setenv("RUVANE_WEB", "nonsense", 1);
  EXPECT_STREQ(tesk_web_host, tesk_web_server_address().host);
  unsetenv("RUVANE_WEB");
}
