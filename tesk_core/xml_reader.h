#pragma once
// Reader of the small XML subset the configuration files use: it walks tags one
// by one with a stack of open element names, reads single-line element text
// (decoding "&amp;", "&lt;", "&gt;" and numeric references), integers and
// hexadecimal CDATA.
// Problems are reported through library_code_notify and a 0 result; nothing aborts.

#include "tesk_core/xml_tag_stack.h"

#include <cstdio>

class tesk_xml_reader
{
public:
  static constexpr int tag_capacity = tesk_xml_tag_stack::name_capacity;
  static constexpr int number_capacity = 100;   // bytes of text read for a number

  tesk_xml_reader() = default;
  virtual ~tesk_xml_reader() = default;
  tesk_xml_reader(const tesk_xml_reader&) = delete;
  tesk_xml_reader& operator=(const tesk_xml_reader&) = delete;

  // The next byte as 0..255, or -1 at the end of the input.
  virtual int internal_get_character_function() = 0;

  // 1 when line is an "<?xml" declaration with both version and encoding.
  int check_xml_header_string(const char* line);
  // Next tag into dest: 1 for an opening tag (pushed); 0 for a closing tag
  // (popped) or the end of the input.
  int read_tag(char* dest, int size);
  // Element text up to its closing tag, which is read and popped; 1 on success.
  // On failure (control bytes, end of input) the closing tag is left unread.
  int read_data(char* dest, int size);
  // Element text as an integer; the closing tag is read either way. 1 when a number was stored.
  int read_data(int* value);
  // Hexadecimal CDATA into dest, then the rest of the element is skipped; bytes decoded.
  int read_cdata(char* dest, int size);
  // Skips to the end of the innermost open element.
  void skip_data();
  // The next child of the element open at depth (as depth() reported just after
  // its opening tag): 1 for a child's opening tag, now in dest; 0 once the
  // element's own closing tag was read; -1 when the input ended first (a
  // truncated file). A child's closing tag left behind by a failed read_data
  // is passed over instead of ending the element early.
  int next_child(char* dest, int size, int depth);

  // Reads to the next "<" (1) or the end of the input (0).
  int skip_chunk();
  // Reads up to the next "<" or ">"; 1 when the text is printable and was decoded.
  int read_block(char* dest, int size, int is_tag);
  // Pops the innermost element for the closing tag name ("/name").
  void pop_stack_entry(const char* name);
  // Decodes the three entities and the numeric references "&#N;" (N 1..255) in place.
  void compact_string(char* text);
  // A numeric reference at in, decoded into *out: the bytes it took, or 0 when in holds none.
  static int decode_numeric_reference(const char* in, char* out);

  // Open elements.
  int depth() const { return stack_.depth(); }
  // 1 once the input has ended: a 0 from read_tag then means truncation, not a closing tag.
  int end_of_input() const { return end_of_input_; }

private:
  int next_byte();
  // Pushes an opened element; past the depth limit the input ends here (0).
  int push_or_stop(const char* name);

  tesk_xml_tag_stack stack_;
  int end_of_input_ = 0;
  int pushed_back_ = -1;     // a byte to deliver again before reading on, or -1
  int block_end_ = 0;        // the bracket that ended the last block, 0 at end of input
};

// Reads from an open FILE*; the caller opens and closes the file.
class tesk_xml_file_reader : public tesk_xml_reader
{
public:
  explicit tesk_xml_file_reader(FILE* file);
  int internal_get_character_function() override;

private:
  FILE* file_;
};

// 1 when the first word of tag equals name, ignoring ASCII case (how element names are
// matched): wordcmp, so a name must be shorter than tesk_word_compare_limit.
int tesk_xml_tag_is(const char* tag, const char* name);

// Calls handle(tag) for each child of the element whose opening tag was just
// read; handle must consume the child (read its data or skip it). 1 when the
// element's closing tag was reached, 0 when the input ended first.
template <typename Handler>
int tesk_xml_read_children(tesk_xml_reader* reader, Handler handle)
{
  int depth = reader->depth();
  char tag[tesk_xml_reader::tag_capacity];
  int result;
  while ((result = reader->next_child(tag, sizeof tag, depth)) > 0)
    handle(tag);
  return result == 0;
}
