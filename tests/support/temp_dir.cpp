#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

temp_dir::temp_dir()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "ruvane-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  path_ = made ? made : "";
}

temp_dir::~temp_dir()
{
  std::error_code ignored;
  if (!path_.empty())
    std::filesystem::remove_all(path_, ignored);
}

void temp_dir::write_file(const std::string& name, const std::string& contents) const
{
  std::filesystem::path full = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << contents;
}

std::string temp_dir::read_file(const std::string& name) const
{
  std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}
