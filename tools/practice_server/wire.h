#pragma once
// Encoding of the game stream the client decodes: escaped text, ANSI colours,
// telnet echo switches and semicolon-framed tags. Every function appends all of
// its bytes or none (1 ok, 0 refused), so a full queue never leaves half a tag.

class practice_output;

// Longest tag name and tag data the client accepts; longer ones are dropped there.
constexpr int practice_tag_name_max = 63;
constexpr int practice_tag_data_max = 14999;

// The telnet commands the client reads as "stop echoing input" / "echo again".
constexpr unsigned char practice_echo_off_bytes[3] = {255, 254, 1};   // IAC DONT ECHO
constexpr unsigned char practice_echo_on_bytes[3] = {255, 253, 1};    // IAC DO ECHO

// Text for the player: ";" doubled, 0xFF dropped (it would start a telnet command).
int practice_wire_text(practice_output& out, const char* text, int length);
int practice_wire_text(practice_output& out, const char* text);
// ESC [ code m for one code the client's colour interpreter knows:
// 0 reset, 1 bold, 2 dim, 5 blink, 7 reverse, 22 normal, 31..37 colours.
int practice_wire_color(practice_output& out, int code);
// Switches the client's local echo off (before a password) or on again.
int practice_wire_echo_off(practice_output& out);
int practice_wire_echo_on(practice_output& out);
// ";s" name ";" data ";e" name ";". Refused for an empty or over-long name, a name
// or data holding ";", or data over the limit.
int practice_wire_tag(practice_output& out, const char* name, const char* data, int length);
int practice_wire_tag(practice_output& out, const char* name, const char* data);
// ";t" name ";", a tag without data; the same rules for the name.
int practice_wire_empty_tag(practice_output& out, const char* name);
// The "event" tag carrying one event word (for example "rvpong").
int practice_wire_event(practice_output& out, const char* word);
// One line in a chat channel: "chdiv" channel, the text in colour (one of the codes
// above) and a line feed, "chudiv". Nothing when it does not fit or channel is no tag data.
int practice_wire_channel_line(practice_output& out, const char* channel, int colour, const char* text);
