#include "support/x_keyboard.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

using key_sym = unsigned long;
constexpr key_sym no_symbol = 0;
constexpr int symbols_per_code = 2;      // the unshifted and shifted symbol of a key

}  // namespace

struct x_keyboard::x_functions
{
  void* xlib = nullptr;
  void* xtest = nullptr;
  void* (*open_display)(const char*) = nullptr;
  int (*close_display)(void*) = nullptr;
  int (*display_keycodes)(void*, int*, int*) = nullptr;
  key_sym* (*get_keyboard_mapping)(void*, unsigned char, int, int*) = nullptr;
  int (*change_keyboard_mapping)(void*, int, int, key_sym*, int) = nullptr;
  key_sym (*string_to_keysym)(const char*) = nullptr;
  unsigned char (*keysym_to_keycode)(void*, key_sym) = nullptr;
  int (*sync)(void*, int) = nullptr;
  int (*free)(void*) = nullptr;
  int (*query_extension)(void*, int*, int*, int*, int*) = nullptr;
  int (*fake_key_event)(void*, unsigned int, int, unsigned long) = nullptr;
};

template <class function>
static bool find_symbol(void* library, const char* name, function* out)
{
  *out = library ? (function)dlsym(library, name) : nullptr;
  return *out != nullptr;
}

x_keyboard::x_keyboard() : x_(new x_functions)
{
  x_->xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  x_->xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x_->xlib || !x_->xtest) {
    error_ = "libX11.so.6 or libXtst.so.6 could not be loaded";
    return;
  }
  bool found = find_symbol(x_->xlib, "XOpenDisplay", &x_->open_display) &&
               find_symbol(x_->xlib, "XCloseDisplay", &x_->close_display) &&
               find_symbol(x_->xlib, "XDisplayKeycodes", &x_->display_keycodes) &&
               find_symbol(x_->xlib, "XGetKeyboardMapping", &x_->get_keyboard_mapping) &&
               find_symbol(x_->xlib, "XChangeKeyboardMapping", &x_->change_keyboard_mapping) &&
               find_symbol(x_->xlib, "XStringToKeysym", &x_->string_to_keysym) &&
               find_symbol(x_->xlib, "XKeysymToKeycode", &x_->keysym_to_keycode) &&
               find_symbol(x_->xlib, "XSync", &x_->sync) && find_symbol(x_->xlib, "XFree", &x_->free) &&
               find_symbol(x_->xtest, "XTestQueryExtension", &x_->query_extension) &&
               find_symbol(x_->xtest, "XTestFakeKeyEvent", &x_->fake_key_event);
  if (!found) {
    error_ = "a function of libX11 or libXtst is missing";
    return;
  }
  void* display = x_->open_display(nullptr);
  if (!display) {
    const char* name = getenv("DISPLAY");
    error_ = std::string("cannot open display ") + (name ? name : "(DISPLAY unset)");
    return;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!x_->query_extension(display, &event_base, &error_base, &major, &minor)) {
    x_->close_display(display);
    error_ = "the X server has no test extension";
    return;
  }
  display_ = display;
}

x_keyboard::~x_keyboard()
{
  if (display_) {
    key_sym none[symbols_per_code] = {no_symbol, no_symbol};
    for (int i = 0; i < added_count_; i++)
      x_->change_keyboard_mapping(display_, added_[i], symbols_per_code, none, 1);
    x_->sync(display_, 0);
    x_->close_display(display_);
  }
  if (x_->xtest)
    dlclose(x_->xtest);
  if (x_->xlib)
    dlclose(x_->xlib);
  delete x_;
}

unsigned char x_keyboard::code_of(const char* symbol)
{
  key_sym sym = x_->string_to_keysym(symbol);
  return sym == no_symbol ? 0 : x_->keysym_to_keycode(display_, sym);
}

int x_keyboard::map_spare(const char* symbol)
{
  key_sym sym = x_->string_to_keysym(symbol);
  if (sym == no_symbol || added_count_ >= max_added_symbols)
    return 0;
  int first = 0, last = 0;
  x_->display_keycodes(display_, &first, &last);
  int per = 0;
  key_sym* map = x_->get_keyboard_mapping(display_, (unsigned char)first, last - first + 1, &per);
  if (!map)
    return 0;
  int spare = 0;
  // From the top: the high codes of a test server's keymap are the unused ones.
  for (int code = last; code >= first && !spare; code--) {
    int empty = 1;
    for (int i = 0; i < per; i++)
      if (map[(code - first) * per + i] != no_symbol)
        empty = 0;
    if (empty)
      spare = code;
  }
  x_->free(map);
  if (!spare)
    return 0;
  key_sym symbols[symbols_per_code] = {sym, sym};
  x_->change_keyboard_mapping(display_, spare, symbols_per_code, symbols, 1);
  x_->sync(display_, 0);
  added_[added_count_++] = spare;
  return 1;
}

int x_keyboard::prepare(const std::vector<const char*>& symbols)
{
  if (!display_)
    return 0;
  for (const char* symbol : symbols)
    if (!code_of(symbol) && !map_spare(symbol))
      return 0;
  return 1;
}

int x_keyboard::tap(const char* symbol, const std::vector<const char*>& held)
{
  if (!display_)
    return 0;
  unsigned char key = code_of(symbol);
  std::vector<unsigned char> modifiers;
  for (const char* name : held)
    modifiers.push_back(code_of(name));
  if (!key)
    return 0;
  for (unsigned char code : modifiers)
    if (!code)
      return 0;
  for (unsigned char code : modifiers)
    x_->fake_key_event(display_, code, 1, 0);
  x_->fake_key_event(display_, key, 1, 0);
  x_->fake_key_event(display_, key, 0, 0);
  for (size_t i = modifiers.size(); i > 0; i--)
    x_->fake_key_event(display_, modifiers[i - 1], 0, 0);
  x_->sync(display_, 0);
  return 1;
}
