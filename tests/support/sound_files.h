#pragma once
// Short Ogg Vorbis files synthesised for a test with sox (scripts/deps test
// installs it): tones of a given length, rate and channel count.

#include <string>

// Writes a tone of seconds at rate with channels to path; true when the file exists.
bool make_ogg_tone(const std::string& path, double seconds, int rate, int channels);
// True when sox can write Ogg Vorbis here.
bool sound_tools_available();
