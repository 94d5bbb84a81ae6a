#pragma once
// Gzip-compresses text for manifests served in tests.

#include <string>
#include <zlib.h>

inline std::string gzip_for_tests(const std::string& text)
{
  z_stream stream = {};
  deflateInit2(&stream, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, text.size()) + 64, 0);
  stream.next_in = (Bytef*)text.data();
  stream.avail_in = (uInt)text.size();
  stream.next_out = (Bytef*)out.data();
  stream.avail_out = (uInt)out.size();
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}
