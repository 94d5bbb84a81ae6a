// Feeds arbitrary bytes to the manifest readers: as lines of a manifest, and as
// the compressed stream of a remote manifest.

#include "tesk_updater/file_manifest.h"
#include "tesk_updater/remote_manifest.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::string text((const char*)data, size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    mzu_file_manifest_entry* raw = nullptr;
    parse_manifest_entry("fuzz", line.c_str(), &raw);
    std::unique_ptr<mzu_file_manifest_entry> entry(raw);
    start = end + 1;
  }
  http_fetch_remote_manifest_data remote;
  remote.start();
  size_t piece = size ? data[0] % 128 + 1 : 1;
  for (size_t at = 0; at < size; at += piece) {
    size_t n = size - at < piece ? size - at : piece;
    if (!remote.add_compressed((const char*)data + at, (int)n))
      break;
  }
  remote.finish();
  return 0;
}
