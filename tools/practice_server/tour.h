#pragma once
// The guided tour of the practice grounds: "tour" shows the next stop, each stop
// sets one part of the client to work (the fight's bars, the group, chat tabs,
// popups, buttons, the automap, sounds) and says where to look and what to try.
// A hint button "Next tour stop" is added while the tour runs. No sockets here.

class practice_output;
class practice_status_show;
class practice_walker;

constexpr int practice_tour_stop_count = 8;
constexpr int practice_tour_hint_number = 12;              // the hint button the tour uses
constexpr const char* practice_tour_hint_payload = "Next tour stop\ntour";

class practice_tour
{
public:
  // Answers the tour's commands: "tour" (the next stop; after the last, the first
  // again), "tour N" (stop N) and "tour end". Returns 1 when line was one of them
  // (its reply written, without the prompt), 0 otherwise.
  int command(const char* line, practice_output& out, practice_status_show& show, practice_walker& walker);

  // The stop "tour" shows next, 1..practice_tour_stop_count; 0 before the first.
  int next_stop() const { return next_; }

private:
  void show_stop(int stop, practice_output& out, practice_status_show& show, practice_walker& walker);
  void end(practice_output& out);

  int next_ = 0;
};
