#pragma once
// The sounds of the program, through the application's terminal.

namespace lisdor {

// The tone for a refused key (880 Hz for 300 ms on the old speaker; the terminal's bell).
void ErrorBeep();
// The bell character written by the name field.
void Bell();

}  // namespace lisdor
