#include "tesk_core/xml_writer.h"

#include "tesk_core/notify.h"

#include <cstring>

namespace {

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_CORE);
}

constexpr int cdata_bytes_per_line = 32;
constexpr int chunk_capacity = 512;   // bytes gathered before each print

}  // namespace

int tesk_xml_writer::print(const char* text)
{
  int result = internal_print_function(text);
  if (result < 0)
    write_failed_ = 1;
  return result;
}

void tesk_xml_writer::print_escaped(const char* text)
{
  char chunk[chunk_capacity];
  int used = 0;
  for (const char* p = text; *p; p++) {
    const char* piece = nullptr;
    char reference[8];
    unsigned char byte = (unsigned char)*p;
    if (*p == '&')
      piece = "&amp;";
    else if (*p == '<')
      piece = "&lt;";
    else if (*p == '>')
      piece = "&gt;";
    else if (byte < 32 || byte > 126) {
      // The reader takes only printable single lines: a tab, a line break or a byte
      // above 126 travels as a numeric reference so that every byte reads back.
      snprintf(reference, sizeof reference, "&#%d;", byte);
      piece = reference;
    }
    int n = piece ? (int)strlen(piece) : 1;
    if (used + n >= chunk_capacity) {
      chunk[used] = 0;
      print(chunk);
      used = 0;
    }
    if (piece) {
      memcpy(chunk + used, piece, n);
      used += n;
    } else {
      chunk[used++] = *p;
    }
  }
  if (used > 0) {
    chunk[used] = 0;
    print(chunk);
  }
}

int tesk_xml_writer::print_standard_header()
{
  return print("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
}

void tesk_xml_writer::print_indent()
{
  for (int i = 0; i < depth_; i++)
    print("  ");
}

void tesk_xml_writer::print_blank_line()
{
  print("\n");
}

void tesk_xml_writer::start_tag(const char* name, int newline, const char* attributes)
{
  if (!name) {
    notify("Error in tesk_xml_writer::write_tag(), NULL tag.\n", TESK_NOTIFY_BAD_CALL);
    return;
  }
  stack_.push(name);
  print_indent();
  print("<");
  print_escaped(name);
  if (attributes) {
    print(" ");
    print(attributes);
  }
  print(newline ? ">\n" : ">");
  depth_++;
}

void tesk_xml_writer::write_string(const char* text)
{
  if (!text) {
    notify("Error in tesk_xml_writer::write_string(), NULL data.\n", TESK_NOTIFY_BAD_CALL);
    return;
  }
  print_escaped(text);
}

void tesk_xml_writer::end_tag(const char* name, int indent)
{
  depth_--;
  if (indent && depth_ >= 1)
    print_indent();
  char popped[tesk_xml_tag_stack::name_capacity];
  if (!stack_.pop(popped, sizeof popped)) {
    notify("Error in tesk_xml_writer::end_tag(), tag stack empty.\n", TESK_NOTIFY_BAD_CALL);
    strcpy(popped, "_BOGUS_ENDING_TAG_");
  } else if (name && strcmp(name, popped) != 0) {
    notify("Warning in tesk_xml_writer::end_tag(), tried to close wrong tag.\n", TESK_NOTIFY_WARNING);
  }
  print("</");
  print_escaped(popped);
  print(">\n");
}

void tesk_xml_writer::write_isolated_tag(const char* name, const char* attributes)
{
  print_indent();
  print("<");
  write_string(name);
  if (attributes) {
    print(" ");
    print(attributes);
  }
  print(" />\n");
}

void tesk_xml_writer::write_cdata(const char* data, int length)
{
  static const char digits[] = "0123456789abcdef";
  print("<![CDATA[\n");
  char line[cdata_bytes_per_line * 2 + 2];
  int used = 0;
  for (int i = 0; data && i < length; i++) {
    unsigned char byte = (unsigned char)data[i];
    line[used++] = digits[byte >> 4];
    line[used++] = digits[byte & 15];
    if ((i + 1) % cdata_bytes_per_line == 0) {
      line[used++] = '\n';
      line[used] = 0;
      print(line);
      used = 0;
    }
  }
  if (used > 0) {
    line[used++] = '\n';
    line[used] = 0;
    print(line);
  }
  print("]]>\n");
}

void tesk_xml_writer::write_leaf(const char* name, const char* text)
{
  start_tag(name, 0, nullptr);
  write_string(text ? text : "");
  end_tag(name, 0);
}

void tesk_xml_writer::write_leaf(const char* name, int value)
{
  char text[16];
  snprintf(text, sizeof text, "%d", value);
  write_leaf(name, text);
}

tesk_xml_file_writer::tesk_xml_file_writer(FILE* file) : file_(file)
{
  if (!file)
    library_code_notify("Error in tesk_xml_file_writer::tesk_xml_file_writer(), NULL file handle.\n",
                        TESK_NOTIFY_BAD_CALL, TESK_SOURCE_CORE);
}

int tesk_xml_file_writer::internal_print_function(const char* text)
{
  if (!file_)
    return -1;
  return fprintf(file_, "%s", text);
}
