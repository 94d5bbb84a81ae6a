#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <string>

class temp_dir
{
public:
  temp_dir();
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;

  const std::string& path() const { return path_; }
  // Writes contents to path()/name, creating parent folders.
  void write_file(const std::string& name, const std::string& contents) const;
  // The contents of path()/name, or "" when it cannot be read.
  std::string read_file(const std::string& name) const;

private:
  std::string path_;
};
