#pragma once
// Saves the configuration store every five minutes, so a crash loses at most
// that much of the player's changes.

#include <wx/timer.h>

class tesk_config_save_timer : public wxTimer
{
public:
  static constexpr int interval_ms = 300000;

  // Starts the repeating timer.
  void start() { Start(interval_ms, wxTIMER_CONTINUOUS); }
  void Notify() override;
};
