#include "tesk_core/notify.h"

tesk_notify_sink tesk_library_notify_sink = nullptr;

void library_code_notify(const char* text, int kind, int source)
{
  if (tesk_library_notify_sink)
    tesk_library_notify_sink(text, kind, source);
}
