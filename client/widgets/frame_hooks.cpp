#include "client/widgets/frame_hooks.h"

int (*tesk_focus_handoff)(wxWindow* w) = nullptr;
void (*tesk_url_opener)(const char* url) = nullptr;
