#pragma once
// What panels ask of the main frame without knowing it. The frame installs these
// hooks for its lifetime, so widgets, the output and the panels never depend on it.

class wxWindow;

// Hands the keyboard focus back to the command line; 1 when the focus went
// elsewhere. Null until the frame installs it.
extern int (*tesk_focus_handoff)(wxWindow* w);

// Queues a checked web address for the browser (see tesk_url_for_browser).
// Null until the frame installs it: the address is then dropped.
extern void (*tesk_url_opener)(const char* url);
