#pragma once
// Where the player stands with the game server, as the "login" tag and the
// character events set it.

enum tesk_login_state
{
  TESK_LOGIN_NONE = 0,         // connected or not, no character yet
  TESK_LOGIN_CREATING = 1,     // making a new character
  TESK_LOGIN_PLAYING = 2,      // in the game
  TESK_LOGIN_LOGGING_OFF = 3,  // leaving the game
};
