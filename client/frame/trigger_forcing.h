#pragma once
// The tick's forcing of a partial trigger line: a line the server left without
// its line feed goes to the trigger hook on the third tick in a row it is still
// pending (prompts never end their line).

// Advances the count kept across ticks; 1 when the line is to be forced now.
inline int tesk_trigger_force_due(int pending, int* counter)
{
  if (!pending) {
    *counter = 0;
    return 0;
  }
  if ((*counter)++ >= 2) {
    *counter = 0;
    return 1;
  }
  return 0;
}
