#pragma once
// Lets tests make one coming file operation of the platform layer fail with a given DOS code,
// to show what the callers do on a full disk, a protected folder or a failed rename.

#include <string_view>

namespace lisdor {

// Sync is the flush of a written file to disk, done when it is closed.
enum class FileOp { Open, Create, Read, Write, Sync, Close, Rename, Erase };

// The skip-th next operation of kind op (0 = the very next one) fails with code, whatever
// the file. Only one fault is armed at a time; arming replaces the previous one.
void InjectFault(FileOp op, int code, int skip = 0);
void ClearFaults();

// RecordFile, TextReader, RenameFile and EraseFile ask before each operation (Reset,
// ResetRead and TextReader::Open are Open, Rewrite is Create, Close of a written file is Sync
// then Close, TextReader::ReadLine is Read and a Read fault there is fatal). A faulted
// operation does nothing, except that Close still gives the handle back.
// Used by the file operations: the code to fail with, or 0 to go on normally.
int TakeFault(FileOp op);

}  // namespace lisdor
