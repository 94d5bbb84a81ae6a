#pragma once
// The project installed with `cmake --install` into a fresh folder (as DESTDIR,
// prefix /usr), the way a package is laid out, for one test.

#include "support/temp_dir.h"

#include <string>

class installed_tree
{
public:
  installed_tree();   // runs the install; ok() tells whether it worked

  bool ok() const { return ok_; }
  // What the install printed, for failure messages.
  const std::string& log() const { return log_; }
  // root()/usr/... is where the files are.
  const std::string& root() const { return dir_.path(); }
  std::string path(const std::string& relative) const { return dir_.path() + "/usr/" + relative; }

private:
  temp_dir dir_;
  bool ok_ = false;
  std::string log_;
};

// The text of a file, or "" when it cannot be read.
std::string read_text_file(const std::string& path);
// The value of key in the [Desktop Entry] group of a desktop file's text, or "".
std::string desktop_entry_value(const std::string& text, const std::string& key);
