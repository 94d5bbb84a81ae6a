#pragma once
// Manifests of files: the line format "hash size name", the local record of
// installed files, and the list of names the player wants left alone.

#include <string>
#include <unordered_map>
#include <vector>

constexpr int mzu_min_hash_digits = 10;
constexpr int mzu_max_line_length = 5999;        // longest manifest line parsed
constexpr int mzu_max_file_line_length = 1023;   // longest line read from a local file
constexpr int mzu_max_name_length = 1000;        // longest file name accepted

// Suffix of the temporary name a manifest is written under before the rename.
extern const char* const mzu_manifest_save_suffix;

struct mzu_file_manifest_entry
{
  mzu_file_manifest_entry(const char* name_text, const char* hash_text, int file_size)
    : name(name_text ? name_text : ""), hash(hash_text ? hash_text : ""), size(file_size)
  {
  }
  void update_hash(const char* text) { hash = text ? text : ""; }  // replaces the stored token

  std::string name;
  std::string hash;
  int size;
  mzu_file_manifest_entry* next = nullptr;
};

// Parses one line: 1 with *entry null for a comment or empty line, 1 with a new
// entry (the caller owns it) for a good line, 0 with a notice for a syntax error.
int parse_manifest_entry(const char* source, const char* line, mzu_file_manifest_entry** entry);

class mzu_file_manifest
{
public:
  mzu_file_manifest() = default;
  ~mzu_file_manifest();
  mzu_file_manifest(const mzu_file_manifest&) = delete;
  mzu_file_manifest& operator=(const mzu_file_manifest&) = delete;

  int load_file(const char* path);          // entries read, or -1 (earlier entries are kept)
  mzu_file_manifest_entry* get(const mzu_file_manifest_entry* entry) const;  // same name, or null
  mzu_file_manifest_entry* get(const char* name) const;                      // by name, or null
  void update_entry(const mzu_file_manifest_entry* entry);  // records a file as installed
  int remove_entries_for_deleted_files(const char* base);  // entries kept
  // Writes under a temporary name and renames it into place; 1 saved, 0 failed.
  int save_file(const char* path) const;
  int count() const { return count_; }
  const mzu_file_manifest_entry* first() const { return first_; }  // list in file order
  void clear();

private:
  void append(mzu_file_manifest_entry* entry);

  mzu_file_manifest_entry* first_ = nullptr;
  mzu_file_manifest_entry* last_ = nullptr;
  int count_ = 0;
  std::unordered_map<std::string, mzu_file_manifest_entry*> table_;
};

class mzu_exclude_manifest
{
public:
  int load_file(const char* path);          // names read, or -1
  int contains(const mzu_file_manifest_entry* entry) const;  // 1 when its name is listed
  int count() const { return (int)names_.size(); }

private:
  std::vector<std::string> names_;
};
