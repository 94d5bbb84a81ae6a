#pragma once
// What the automap's windows ask of the main frame, which implements this and
// outlives them. The map never includes the frame.

class tesk_automap_host
{
public:
  virtual ~tesk_automap_host() = default;
  // The frame's login state (TESK_LOGIN_PLAYING while in the game).
  virtual int automap_login_state() = 0;
  // A walking command from a click, echoed and sent like a typed one.
  virtual void automap_send_command(const char* command) = 0;
  // A refused step bumped the map: the wall-bump sound.
  virtual void automap_wall_bump() = 0;
  // The player closed the floating map frame: the automap is switched off.
  virtual void automap_frame_closed() = 0;
};
