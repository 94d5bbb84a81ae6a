#include "tesk_core/xml_reader.h"

#include "tesk_core/buffer.h"
#include "tesk_core/hex_digit.h"
#include "tesk_core/log_escape.h"
#include "tesk_core/notify.h"
#include "tesk_core/words.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_CORE);
}

void warn(const char* text)
{
  notify(text, TESK_NOTIFY_WARNING);
}

const char* const header_prefix = "Warning in tesk_xml_reader::check_xml_header_string(), ";

void header_warning(const char* ending)
{
  Buffer text(header_prefix);
  text.append(ending);
  warn(text.text());
}

// Reads one quoted attribute value after its name; 1 when well formed.
int read_header_attribute(const char*& p, const char* label)
{
  Buffer ending("'");
  ending.append(label);
  ending.append("' tag found, but ");
  while (*p == ' ')
    p++;
  if (*p != '=') {
    ending.append("no ");
    ending.append(label);
    ending.append(".");
    header_warning(ending.text());
    return 0;
  }
  p++;
  while (*p == ' ')
    p++;
  if (*p != '"') {
    ending.append("no opening ");
    ending.append(label);
    ending.append(" quote.");
    header_warning(ending.text());
    return 0;
  }
  const char* close = strchr(p + 1, '"');
  if (!close) {
    ending.append("no closing ");
    ending.append(label);
    ending.append(" quote.");
    header_warning(ending.text());
    return 0;
  }
  p = close + 1;
  while (*p == ' ')
    p++;
  return 1;
}

}  // namespace

int tesk_xml_tag_is(const char* tag, const char* name)
{
  return wordcmp(tag, name);
}

int tesk_xml_reader::next_byte()
{
  if (end_of_input_)
    return -1;
  if (pushed_back_ >= 0) {
    int c = pushed_back_;
    pushed_back_ = -1;
    return c;
  }
  int c = internal_get_character_function();
  if (c < 0)
    end_of_input_ = 1;
  return c;
}

int tesk_xml_reader::check_xml_header_string(const char* line)
{
  if (!line || !tesk_xml_tag_is(line, "<?xml")) {
    header_warning("missing opening '<?xml' tag.");
    return 0;
  }
  const char* p = line + strlen("<?xml");
  int got_version = 0;
  int got_encoding = 0;
  for (;;) {
    while (*p == ' ')
      p++;
    if (*p == 0 || (p[0] == '?' && p[1] == '>'))
      break;
    // An attribute name ends at "=" as well as at a blank, so wordcmp does not fit here.
    const char* word = p;
    while (isalpha((unsigned char)*p))
      p++;
    int length = (int)(p - word);
    if (length == 7 && strncasecmp(word, "version", 7) == 0) {
      if (!read_header_attribute(p, "version"))
        return 0;
      got_version = 1;
    } else if (length == 8 && strncasecmp(word, "encoding", 8) == 0) {
      if (!read_header_attribute(p, "encoding"))
        return 0;
      got_encoding = 1;
    } else {
      header_warning("unknown tag found.");
      return 0;
    }
  }
  if (!got_version && !got_encoding) {
    header_warning("didn't get either version or encoding.");
    return 0;
  }
  if (!got_version) {
    header_warning("didn't get version.");
    return 0;
  }
  if (!got_encoding) {
    header_warning("didn't get encoding.");
    return 0;
  }
  return 1;
}

int tesk_xml_reader::skip_chunk()
{
  for (;;) {
    int c = next_byte();
    if (c < 0)
      return 0;
    if (c == '<')
      return 1;
    if (c == '>')
      warn("Warning in tesk_xml_reader::skip_chunk(), got closing bracket?");
  }
}

int tesk_xml_reader::read_block(char* dest, int size, int is_tag)
{
  if (!dest) {
    notify("Error in tesk_xml_reader::read_block(), NULL dest?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (size <= 0) {
    notify("Error in tesk_xml_reader::read_block(), dest is too small?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  int kept = 0;
  int printable = 1;
  block_end_ = 0;
  for (;;) {
    int c = next_byte();
    if (c < 0) {
      dest[kept] = 0;
      warn("Warning in tesk_xml_reader::read_block(), file corruption - got EOF before trailing bracket.");
      return 0;
    }
    if (c == '<' || c == '>') {
      if (c == '<' && is_tag)
        warn("Warning in tesk_xml_reader::read_block(), got second open bracket?");
      if (c == '>' && !is_tag)
        warn("Warning in tesk_xml_reader::read_block(), got second closing bracket?");
      block_end_ = c;
      break;
    }
    if (kept < size - 1) {
      if (c < 32 || c > 126)
        printable = 0;
      dest[kept++] = (char)c;
    }
  }
  dest[kept] = 0;
  if (!printable)
    return 0;
  compact_string(dest);
  return 1;
}

int tesk_xml_reader::decode_numeric_reference(const char* in, char* out)
{
  if (in[0] != '&' || in[1] != '#')
    return 0;
  int value = 0;
  int digits = 0;
  const char* p = in + 2;
  for (; *p >= '0' && *p <= '9' && digits < 3; p++, digits++)
    value = value * 10 + (*p - '0');
  if (digits == 0 || *p != ';' || value < 1 || value > 255)
    return 0;
  *out = (char)value;
  return (int)(p + 1 - in);
}

void tesk_xml_reader::compact_string(char* text)
{
  if (!text)
    return;
  char* out = text;
  for (const char* in = text; *in;) {
    if (*in == '&') {
      if (strncmp(in, "&lt;", 4) == 0) {
        *out++ = '<';
        in += 4;
        continue;
      }
      if (strncmp(in, "&gt;", 4) == 0) {
        *out++ = '>';
        in += 4;
        continue;
      }
      if (strncmp(in, "&amp;", 5) == 0) {
        *out++ = '&';
        in += 5;
        continue;
      }
      int consumed = decode_numeric_reference(in, out);
      if (consumed > 0) {
        out++;
        in += consumed;
        continue;
      }
      warn("Warning in tesk_xml_reader::compact_string(), unknown '&' conversion found?");
    }
    *out++ = *in++;
  }
  *out = 0;
}

void tesk_xml_reader::pop_stack_entry(const char* name)
{
  const char* bare = name ? name : "";
  if (bare[0] != '/') {
    Buffer text("Warning in tesk_xml_reader::pop_stack_entry() - got bad closing tag '");
    text.append(bare);
    text.append("'?");
    warn(text.text());
  } else {
    bare++;
  }
  char popped[tag_capacity];
  int had_entry = stack_.pop(popped, sizeof popped);
  if (!had_entry || strcmp(popped, bare) != 0) {
    Buffer text("Warning in tesk_xml_reader::pop_stack_entry() - popped tag '");
    text.append(bare);
    text.append("' did not match expected tag '");
    text.append(had_entry ? popped : "(null)");
    text.append("'.");
    warn(text.text());
  }
}

int tesk_xml_reader::read_tag(char* dest, int size)
{
  if (!dest) {
    notify("Error in tesk_xml_reader::read_tag(), NULL dest?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (size < 1) {
    notify("Error in tesk_xml_reader::read_tag(), dest is too small?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (!skip_chunk()) {
    dest[0] = 0;
    return 0;
  }
  if (!read_block(dest, size, 1))
    return 0;
  if (dest[0] == '/') {
    pop_stack_entry(dest);
    return 0;
  }
  if (!push_or_stop(dest))
    return 0;
  return 1;
}

int tesk_xml_reader::next_child(char* dest, int size, int depth)
{
  for (;;) {
    if (read_tag(dest, size))
      return 1;
    if (end_of_input_)
      return -1;
    if (stack_.depth() < depth)
      return 0;
  }
}

int tesk_xml_reader::read_data(char* dest, int size)
{
  if (!dest) {
    notify("Error in tesk_xml_reader::read_data(char[]), NULL dest?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (size <= 0) {
    notify("Error in tesk_xml_reader::read_data(char[]), dest is too small?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  if (!read_block(dest, size, 0)) {
    // Leave the closing tag whole, so the caller's next read_tag pops it.
    if (block_end_ == '<')
      pushed_back_ = '<';
    return 0;
  }
  char closing[tag_capacity];
  if (read_block(closing, sizeof closing, 1))
    pop_stack_entry(closing);
  return 1;
}

int tesk_xml_reader::read_data(int* value)
{
  if (!value) {
    notify("Error in tesk_xml_reader::read_data(int), NULL dest?", TESK_NOTIFY_BAD_CALL);
    return 0;
  }
  char text[number_capacity];
  int got_text = read_block(text, sizeof text, 0);
  int result = got_text && is_int(text, value);
  if (!result) {
    char shown[number_capacity * 4];
    Buffer message("Warning in tesk_xml_reader::read_data(int) - got non-number'");
    message.append(tesk_log_escape(text, shown, sizeof shown));
    message.append("'.");
    warn(message.text());
  }
  if (end_of_input_)
    return result;
  char closing[tag_capacity];
  if (read_block(closing, sizeof closing, 1))
    pop_stack_entry(closing);
  return result;
}

int tesk_xml_reader::read_cdata(char* dest, int size)
{
  if (!skip_chunk())
    return 0;
  static const char header[] = "![CDATA[";
  for (int i = 0; header[i]; i++) {
    int c = next_byte();
    if (c != header[i]) {
      warn("Warning in tesk_xml_reader::read_cdata(), did not get ![CDATA[ header.");
      return 0;
    }
  }
  int count = 0;
  int high = -1;
  while (dest && count < size) {
    int c = next_byte();
    if (c < 0)
      return 0;
    if (c == '<' || c == '>')
      break;
    int digit = tesk_hex_digit_value((char)c);
    if (digit < 0)
      continue;
    if (high < 0) {
      high = digit;
    } else {
      dest[count++] = (char)(high * 16 + digit);
      high = -1;
    }
  }
  skip_data();
  return count;
}

void tesk_xml_reader::skip_data()
{
  int target = stack_.depth();
  if (target == 0) {
    notify("Error in tesk_xml_reader::skip_data() - you must read at least the opening tag before "
           "skipping data.",
           TESK_NOTIFY_BAD_CALL);
    return;
  }
  char block[tag_capacity];
  for (;;) {
    if (!skip_chunk()) {
      warn("Warning in tesk_xml_reader::skip_data() - unable to read chunk?");
      return;
    }
    int readable = read_block(block, sizeof block, 1);
    // Comments and CDATA span lines, so they are passed over even when not printable.
    if (block[0] == '!' && !end_of_input_)
      continue;
    if (!readable) {
      warn("Warning in tesk_xml_reader::skip_data() - unable to read block?");
      return;
    }
    if (block[0] == '/') {
      pop_stack_entry(block);
      if (stack_.depth() < target)
        return;
    } else if (!push_or_stop(block)) {
      return;
    }
  }
}

int tesk_xml_reader::push_or_stop(const char* name)
{
  if (stack_.push(name))
    return 1;
  // Reading on could only nest deeper: the rest of the input is treated as missing,
  // so callers see a truncated file.
  warn("Warning in tesk_xml_reader, elements nested too deep (or out of memory); the rest is not read.");
  end_of_input_ = 1;
  return 0;
}

tesk_xml_file_reader::tesk_xml_file_reader(FILE* file) : file_(file)
{
  if (!file)
    notify("Error in tesk_xml_file_reader::tesk_xml_file_reader(), NULL file handle.",
           TESK_NOTIFY_BAD_CALL);
}

int tesk_xml_file_reader::internal_get_character_function()
{
  if (!file_)
    return -1;
  int c = fgetc(file_);
  return c == EOF ? -1 : c;
}
