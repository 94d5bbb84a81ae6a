#include "tesk_core/xml_tag_stack.h"

#include <cstdlib>
#include <cstring>

int tesk_xml_tag_stack::push(const char* name)
{
  if (depth_ >= max_depth)
    return 0;
  entry* e = (entry*)malloc(sizeof(entry));
  if (!e)
    return 0;
  size_t n = strlen(name ? name : "");
  if (n > name_capacity - 1)
    n = name_capacity - 1;
  memcpy(e->name, name ? name : "", n);
  e->name[n] = 0;
  e->below = top_;
  top_ = e;
  depth_++;
  return 1;
}

int tesk_xml_tag_stack::pop(char* out, int out_size)
{
  if (!top_)
    return 0;
  entry* e = top_;
  if (out && out_size > 0) {
    size_t n = strlen(e->name);
    if (n > (size_t)out_size - 1)
      n = out_size - 1;
    memcpy(out, e->name, n);
    out[n] = 0;
  }
  top_ = e->below;
  depth_--;
  free(e);
  return 1;
}

const char* tesk_xml_tag_stack::top() const
{
  return top_ ? top_->name : nullptr;
}

void tesk_xml_tag_stack::clear()
{
  while (pop(nullptr, 0)) {
  }
}
