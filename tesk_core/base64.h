#pragma once
// Base64 encoding (RFC 4648 alphabet, "=" padding) appended to a Buffer.

class Buffer;

// Appends the encoding of length bytes; 1 while the buffer still has room.
int base64_encode(Buffer& buffer, const unsigned char* bytes, int length);
int base64_encode(Buffer& buffer, const char* text);
// The character for 0..63; "=" for anything else.
char base64_encode_byte(int value);
