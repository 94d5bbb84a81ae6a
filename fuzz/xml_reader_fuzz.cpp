// Fuzz entry for the XML reader the settings files go through: the header check on
// the first line, then tags walked one by one, each read as text, a number, CDATA or
// skipped as the next input byte says. Open elements must stay within the depth limit.
#include "tesk_client_core/debug_log.h"
#include "tesk_core/xml_reader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class bytes_reader : public tesk_xml_reader
{
public:
  bytes_reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int internal_get_character_function() override { return at_ < size_ ? data_[at_++] : -1; }

private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  tesk_client_set_debug_logfile_name("/dev/null");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  tesk_client_debug_log_level = (data[0] & 0x80) ? 3 : 0;
  const int small = 1 + (data[0] & 0x3f);   // a short destination, so cutting is exercised
  data++;
  size--;

  char line[256];
  size_t first = 0;
  while (first < size && first < sizeof line - 1 && data[first] != '\n') {
    line[first] = (char)data[first];
    first++;
  }
  line[first] = 0;
  bytes_reader header(data, size);
  header.check_xml_header_string(line);

  bytes_reader reader(data, size);
  char tag[tesk_xml_reader::tag_capacity];
  char text[1000];
  int steps = 0;
  while (!reader.end_of_input() && steps++ < 100000) {
    int opened = reader.read_tag(tag, (int)sizeof tag);
    if (reader.depth() > tesk_xml_tag_stack::max_depth)
      abort();
    if (opened != 1)
      continue;
    int value = 0;
    switch ((unsigned char)tag[0] % 5) {
    case 0:
      if (reader.read_data(text, small) && (int)strlen(text) >= small)
        abort();
      break;
    case 1:
      reader.read_data(&value);
      break;
    case 2:
      if (reader.read_cdata(text, small) > small)
        abort();
      break;
    case 3:
      reader.skip_data();
      break;
    default:
      break;   // read on into the children
    }
  }
  return 0;
}
