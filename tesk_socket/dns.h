#pragma once
// Blocking IPv4 name lookup.

#include <netinet/in.h>

// Fills in the family and IPv4 address of *address (the port is left alone): a dotted
// address is converted directly, any other name goes to the system resolver.
// 1 on success, 0 when the resolver fails.
int tesk_dns_blocking_lookup(const char* name, sockaddr_in* address);

// 1 when name is a dotted IPv4 address (four decimal numbers 0..255, 4 to 12 digits
// in all, nothing else), with *result set to it in network byte order; else 0.
int tesk_dns_parse_dotted_address(const char* name, in_addr* result);
