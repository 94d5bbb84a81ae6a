// Runs a fuzz harness without libFuzzer: every file in the folders (or every file
// named) is handed to LLVMFuzzerTestOneInput once, so the saved corpus and crash
// inputs are checked by the test suite with any compiler. Exit status 0 when all
// inputs ran; a harness that finds a fault aborts, which fails the test.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
  if (LLVMFuzzerInitialize)
    LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; i++) {
    std::filesystem::path path(argv[i]);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file())
          inputs.push_back(entry.path());
      }
    } else {
      inputs.push_back(path);
    }
  }
  int replayed = 0;
  for (const std::filesystem::path& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    fprintf(stderr, "replaying %s (%zu bytes)\n", path.c_str(), input.size());
    LLVMFuzzerTestOneInput((const uint8_t*)input.data(), input.size());
    replayed++;
  }
  // The empty input is always worth one run, and a harness without saved inputs still runs once.
  LLVMFuzzerTestOneInput((const uint8_t*)"", 0);
  fprintf(stderr, "%d saved inputs replayed\n", replayed);
  return 0;
}
