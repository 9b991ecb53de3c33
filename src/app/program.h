#pragma once
// The program entry: answers --help and --version, or enters the working folder, keeps the
// argument count, builds the application on the real terminal, loads the data files, runs
// it, releases the data and ends it.

namespace lisdor {

// Returns the exit status (0 on the normal path, 1 when no working folder can be had). When
// a signal ended the program, the terminal is restored first and the process then ends by
// that signal.
int RunProgram(int argc, char** argv);

}  // namespace lisdor
