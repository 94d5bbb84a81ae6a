#pragma once
// 127.0.0.1 for tests: the only address a test may talk to.

#include <netinet/in.h>

// The IPv4 loopback address with port (host order; 0 lets bind choose one).
sockaddr_in loopback_address(int port = 0);

// A loopback port that was free a moment ago and has no listener; 0 when none was found.
int unused_loopback_port();
