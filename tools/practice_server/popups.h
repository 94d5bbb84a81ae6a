#pragma once
// The popup windows of the practice grounds: score, inventory and who, defined at
// log-in. Their commands write the text into the popup (by diversion) while the
// client has it open, else into the main output. The score is read from the same
// condition the status panels are sent, so the two always agree.

class practice_output;
class practice_player;
class practice_status_show;
class practice_world;

// The popups a player can open, one bit each in practice_popups' open set.
constexpr const char* practice_popup_names[] = {"score", "inventory", "who"};
constexpr int practice_popup_count = 3;

class practice_popups
{
public:
  // The "window_create" tags for every popup, all or none; 1 when they fit.
  static int define(practice_output& out);

  // "rvlwindow open|close <name>": the client opened or closed a popup. 1 when line
  // was that report (it gets no answer), 0 when it is for someone else.
  int window_report(const char* line);
  // A popup's command: 1 when line was one (its text written, without the prompt).
  int command(const char* line, practice_player& self, const practice_world& world,
              const practice_status_show& condition);
  // 1 while the client has popup index (0..practice_popup_count-1) open.
  int is_open(int index) const { return (open_ >> index) & 1; }

private:
  int open_ = 0;
};
