#pragma once
// Keys typed through the X server's test extension by their key symbol names
// ("dead_acute", "Multi_key", "e", "Control_L"), as a keyboard would send them to
// the focused window. A symbol the server's keymap lacks is given a spare key code
// for as long as this object lives, so dead keys and the compose key can be typed
// on a plain test server. The X libraries are found at run time: no X headers are
// needed to build the tests.

#include <string>
#include <vector>

class x_keyboard
{
public:
  static constexpr int max_added_symbols = 8;    // spare key codes this object may take

  x_keyboard();                                  // opens the display named by DISPLAY
  ~x_keyboard();                                 // gives back every key code it mapped
  x_keyboard(const x_keyboard&) = delete;
  x_keyboard& operator=(const x_keyboard&) = delete;

  // 1 when the display and its test extension can be used; else why not in error().
  int ok() const { return display_ != nullptr; }
  const std::string& error() const { return error_; }

  // Makes sure every named symbol has a key code (mapping spare ones as needed);
  // 1 when all have. The toolkit learns of a new mapping through its event loop:
  // let it run before typing the new symbols.
  int prepare(const std::vector<const char*>& symbols);
  // Presses the held symbols in order, taps the key, and releases them in reverse.
  // 1 when every symbol had a key code.
  int tap(const char* symbol, const std::vector<const char*>& held = {});

private:
  struct x_functions;
  unsigned char code_of(const char* symbol);     // 0 when it has none
  int map_spare(const char* symbol);

  x_functions* x_ = nullptr;
  void* display_ = nullptr;
  std::string error_;
  int added_[max_added_symbols];
  int added_count_ = 0;
};
