#pragma once
// Writer of the small XML subset used by the configuration files: nested
// elements indented two spaces per level, escaped text, raw attribute text,
// self-closing elements and hexadecimal CDATA. It never opens or closes files.

#include "tesk_core/xml_tag_stack.h"

#include <cstdio>

class tesk_xml_writer
{
public:
  tesk_xml_writer() = default;
  virtual ~tesk_xml_writer() = default;
  tesk_xml_writer(const tesk_xml_writer&) = delete;
  tesk_xml_writer& operator=(const tesk_xml_writer&) = delete;

  // Emits text; a negative result means the bytes were not written.
  virtual int internal_print_function(const char* text) = 0;

  // The "<?xml ...?>" line; returns the print function's result (0 or less: nothing written).
  int print_standard_header();
  // Two spaces per open level.
  void print_indent();
  void print_blank_line();
  // Opens an element; newline 1 for containers, 0 for leaves whose text follows.
  void start_tag(const char* name, int newline, const char* attributes);
  // Element text with "&", "<" and ">" escaped.
  void write_string(const char* text);
  // Closes the innermost element (the stack's name is written; name only checks it).
  void end_tag(const char* name, int indent);
  // A self-closing element; the open elements are not touched.
  void write_isolated_tag(const char* name, const char* attributes);
  // Bytes as lower-case hexadecimal pairs, 32 to a line, inside CDATA.
  void write_cdata(const char* data, int length);

  // A leaf element holding text or a decimal number, on its own line.
  void write_leaf(const char* name, const char* text);
  void write_leaf(const char* name, int value);

  // 1 once any print failed; the output is then incomplete.
  int write_failed() const { return write_failed_; }
  int depth() const { return depth_; }

private:
  int print(const char* text);
  void print_escaped(const char* text);

  tesk_xml_tag_stack stack_;
  int depth_ = 0;
  int write_failed_ = 0;
};

// Writes to an open FILE*; the caller opens, checks and closes the file.
class tesk_xml_file_writer : public tesk_xml_writer
{
public:
  explicit tesk_xml_file_writer(FILE* file);
  int internal_print_function(const char* text) override;

private:
  FILE* file_;
};
