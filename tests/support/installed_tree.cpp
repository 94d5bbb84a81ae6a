#include "support/installed_tree.h"

#include "support/child_process.h"

#include <fstream>
#include <sstream>

namespace {

constexpr int install_limit_ms = 120000;

}  // namespace

installed_tree::installed_tree()
{
  child_process install({"env", "DESTDIR=" + dir_.path(), RUVANE_CMAKE_COMMAND, "--install", RUVANE_BINARY_DIR,
                         "--prefix", "/usr"});
  log_ = install.read_until("", install_limit_ms);
  ok_ = install.wait_for_exit(install_limit_ms) == 0;
}

std::string read_text_file(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

std::string desktop_entry_value(const std::string& text, const std::string& key)
{
  std::istringstream lines(text);
  std::string line;
  bool in_entry = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '[') {
      in_entry = line == "[Desktop Entry]";
      continue;
    }
    if (in_entry && line.compare(0, key.size() + 1, key + "=") == 0)
      return line.substr(key.size() + 1);
  }
  return "";
}
