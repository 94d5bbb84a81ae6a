#include "tesk_updater/file_manifest.h"

#include "tesk_core/buffer.h"
#include "tesk_core/files.h"
#include "tesk_core/notify.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

const char* const mzu_manifest_save_suffix = ".new";

namespace {

constexpr int notify_short_hash = 32;

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_UPDATER);
}

// Manifest text may come from the network: control bytes never reach the log.
void notify_line(const char* line)
{
  Buffer text;
  for (const unsigned char* p = (const unsigned char*)line; *p; p++)
    text.append(*p < 32 || *p == 127 ? '?' : (char)*p);
  notify(text.text(), TESK_NOTIFY_FATAL);
}

int syntax_error(const char* source, const char* what, const char* line)
{
  Buffer text("Syntax error in ");
  text.append(source);
  text.append(" - ");
  text.append(what);
  text.append(" for line:");
  notify(text.text(), TESK_NOTIFY_FATAL);
  notify_line(line);
  return 0;
}

int is_blank(char c)
{
  return c == ' ' || c == '\t';
}

int is_hash_digit(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

int parse_manifest_entry(const char* source, const char* line, mzu_file_manifest_entry** entry)
{
  *entry = nullptr;
  if (!source)
    source = "manifest";
  const char* p = line ? line : "";
  while (is_blank(*p))
    p++;
  if (!*p || *p == '#')
    return 1;

  const char* hash = p;
  int digits = 0;
  while (is_hash_digit(p[digits]))
    digits++;
  if (digits < mzu_min_hash_digits)
    return syntax_error(source, "bad or missing hash field", line);
  p += digits;
  while (*p && !is_blank(*p) && *p != '\n') {
    // A control byte in the token would break the saved manifest's lines.
    if ((unsigned char)*p < 32 || *p == 127)
      return syntax_error(source, "bad or missing hash field", line);
    p++;
  }
  std::string hash_text(hash, p - hash);

  while (is_blank(*p))
    p++;
  long long size = 0;
  int size_digits = 0;
  for (; *p >= '0' && *p <= '9'; p++, size_digits++) {
    size = size * 10 + (*p - '0');
    if (size > INT_MAX)
      return syntax_error(source, "bad or missing file size", line);
  }
  if (size_digits == 0 || (*p && !is_blank(*p)))
    return syntax_error(source, "bad or missing file size", line);

  while (is_blank(*p))
    p++;
  if (!*p)
    return syntax_error(source, "missing file name", line);
  if ((int)strlen(p) > mzu_max_name_length)
    return syntax_error(source, "file name too long", line);
  *entry = new mzu_file_manifest_entry(p, hash_text.c_str(), (int)size);
  return 1;
}

mzu_file_manifest::~mzu_file_manifest()
{
  clear();
}

void mzu_file_manifest::clear()
{
  while (first_) {
    mzu_file_manifest_entry* next = first_->next;
    delete first_;
    first_ = next;
  }
  last_ = nullptr;
  count_ = 0;
  table_.clear();
}

void mzu_file_manifest::append(mzu_file_manifest_entry* entry)
{
  entry->next = nullptr;
  if (last_)
    last_->next = entry;
  else
    first_ = entry;
  last_ = entry;
  count_++;
  table_[entry->name] = entry;
}

int mzu_file_manifest::load_file(const char* path)
{
  FILE* file = path ? fopen(path, "r") : nullptr;
  if (!file)
    return -1;
  char line[mzu_max_file_line_length + 1];
  int read = 0;
  while (fget_line(file, line, sizeof line) > 0) {
    mzu_file_manifest_entry* entry = nullptr;
    if (!parse_manifest_entry("file manifest", line, &entry)) {
      fclose(file);
      return -1;
    }
    if (!entry)
      continue;
    read++;
    mzu_file_manifest_entry* known = get(entry);
    if (known) {
      // A repeated name keeps one record: the later line wins.
      known->hash = entry->hash;
      known->size = entry->size;
      delete entry;
    } else {
      append(entry);
    }
  }
  fclose(file);
  return read;
}

mzu_file_manifest_entry* mzu_file_manifest::get(const mzu_file_manifest_entry* entry) const
{
  return entry ? get(entry->name.c_str()) : nullptr;
}

mzu_file_manifest_entry* mzu_file_manifest::get(const char* name) const
{
  if (!name)
    return nullptr;
  auto found = table_.find(name);
  return found == table_.end() ? nullptr : found->second;
}

void mzu_file_manifest::update_entry(const mzu_file_manifest_entry* entry)
{
  if (!entry)
    return;
  mzu_file_manifest_entry* known = get(entry);
  if (known) {
    known->hash = entry->hash;
    known->size = entry->size;
    return;
  }
  mzu_file_manifest_entry* copy = new mzu_file_manifest_entry(entry->name.c_str(), entry->hash.c_str(), entry->size);
  copy->next = first_;
  first_ = copy;
  if (!last_)
    last_ = copy;
  count_++;
  table_[copy->name] = copy;
}

int mzu_file_manifest::remove_entries_for_deleted_files(const char* base)
{
  mzu_file_manifest_entry** link = &first_;
  last_ = nullptr;
  while (*link) {
    mzu_file_manifest_entry* entry = *link;
    std::string path = base && *base ? std::string(base) + "/" + entry->name : entry->name;
    if (tesk_filename_is_regular_file(path.c_str())) {
      last_ = entry;
      link = &entry->next;
      continue;
    }
    *link = entry->next;
    table_.erase(entry->name);
    delete entry;
    count_--;
  }
  return count_;
}

int mzu_file_manifest::save_file(const char* path) const
{
  if (!path)
    return 0;
  std::string temporary = std::string(path) + mzu_manifest_save_suffix;
  FILE* file = fopen(temporary.c_str(), "w");
  if (!file) {
    Buffer text("Error in mzu_file_manifest::save_file() - unable to save file '");
    text.append(path);
    text.append("'.");
    notify(text.text(), TESK_NOTIFY_FATAL);
    return 0;
  }
  int ok = fputs("# This is an automatically generated file - do not modify\n"
                 "# It contains a list of the files currently managed by the\n"
                 "# updater.  Changing or deleting it may cause your next\n"
                 "# update to download far more things than it needs.\n"
                 "\n",
                 file) >= 0;
  for (const mzu_file_manifest_entry* entry = first_; entry && ok; entry = entry->next) {
    if ((int)entry->hash.size() < 20) {
      Buffer text("Error in mzu_file_manifest::save_file(), file '");
      text.append(entry->name.c_str());
      text.append("' had short hash len of ");
      text.append_int((long long)entry->hash.size());
      text.append(".\n");
      notify(text.text(), notify_short_hash);
    }
    ok = fprintf(file, "%s %10d %s\n", entry->hash.c_str(), entry->size, entry->name.c_str()) > 0;
  }
  ok = fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = fclose(file) == 0 && ok;
  // The rename makes the new list appear whole or not at all.
  if (!ok || rename(temporary.c_str(), path) != 0) {
    unlink(temporary.c_str());
    Buffer text("Error in mzu_file_manifest::save_file() - unable to save file '");
    text.append(path);
    text.append("'.");
    notify(text.text(), TESK_NOTIFY_FATAL);
    return 0;
  }
  return 1;
}

int mzu_exclude_manifest::load_file(const char* path)
{
  FILE* file = path ? fopen(path, "r") : nullptr;
  if (!file)
    return -1;
  char line[mzu_max_file_line_length + 1];
  int read = 0;
  while (fget_line(file, line, sizeof line) > 0) {
    const char* p = line;
    while (is_blank(*p))
      p++;
    if (!*p || *p == '#')
      continue;
    names_.push_back(p);
    read++;
  }
  fclose(file);
  return read;
}

int mzu_exclude_manifest::contains(const mzu_file_manifest_entry* entry) const
{
  if (!entry)
    return 0;
  for (const std::string& name : names_)
    if (name == entry->name)
      return 1;
  return 0;
}
