#pragma once
// The standard streams of lisdor-tool: a failed write or read is reported in French and
// ends the command with a failure, never taken for success.

#include <string>

namespace lisdor::tool {

// Makes a write to a closed pipe (EPIPE) or past a file-size limit (EFBIG) fail instead of
// killing the process without a word, so that it is reported as any other failed write.
void IgnoreWriteSignals();

// Flushes and closes standard output. When a write failed on the way or the flush or close
// fails (a full disk, a closed pipe), says so on standard error and gives 1; else status.
int FinishOutput(int status);

// Empty when standard input can be read as text; otherwise the reason, in French.
std::string StdinFault();

// True when a read of standard input failed (not merely reached its end).
bool StdinReadFailed();

// The whole text of the named file (relative to the folder the tool was started in), or of
// standard input for "-". False after a French message on standard error opened by who
// ("lisdor-tool dossiers import") when it cannot be read.
bool ReadWholeInput(const std::string& name, const std::string& who, std::string& text);

// The French words for a failing errno value ("le disque est plein", ...).
std::string ErrnoText(int err);

}  // namespace lisdor::tool
