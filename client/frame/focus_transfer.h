#pragma once
// Returning the keyboard focus to the command line: panels hand it back when they
// are clicked or focused, so typing always reaches the input window.

class wxWindow;

// Walks from w up to the main frame. Reaching it gives the input window the focus,
// raises the frame, asks it to repeat the hand-over (the next tick repeats both) and
// returns 1. A top-level window made to float on its parent (the automap frame,
// popups) keeps the focus: 0. A walk that never reaches the frame gives the focus
// to w's parent (1), or returns 0 when w has none. Null w: logged, 0.
int transfer_focus_main(wxWindow* w);
