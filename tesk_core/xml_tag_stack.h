#pragma once
// The stack of open element names shared by the XML reader and writer.

class tesk_xml_tag_stack
{
public:
  static constexpr int name_capacity = 1000;   // bytes per name, NUL included; longer names are cut
  // Open elements at most: the configuration files nest four deep, and each entry
  // costs a name's worth of memory, so a hostile file cannot nest without bound.
  static constexpr int max_depth = 64;

  tesk_xml_tag_stack() = default;
  ~tesk_xml_tag_stack() { clear(); }
  tesk_xml_tag_stack(const tesk_xml_tag_stack&) = delete;
  tesk_xml_tag_stack& operator=(const tesk_xml_tag_stack&) = delete;

  // Pushes the first name_capacity - 1 bytes of name; 0 at max_depth or when memory runs out.
  int push(const char* name);
  // Removes the top entry into out (out_size bytes, may be null); 0 when empty.
  int pop(char* out, int out_size);
  // The top name, or null when empty.
  const char* top() const;
  int depth() const { return depth_; }
  void clear();

private:
  struct entry
  {
    char name[name_capacity];
    entry* below;
  };
  entry* top_ = nullptr;
  int depth_ = 0;
};
