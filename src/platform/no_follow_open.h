#pragma once
// Opening a file of the current folder safely: for creation without ever following a link (a
// file that the program creates or rewrites must never be a path to somewhere else), and for
// reading only when it is a regular file (a named pipe or a device never holds the program).

#include <string>

namespace lisdor {

// Opens or creates the named file (already resolved) with the open flags given (access mode,
// O_TRUNC), O_NOFOLLOW and close-on-exec; a new file gets mode. A symbolic link found under
// the name is removed (the link itself, never its target) and a regular file is created in
// its place with O_EXCL. Anything but a regular file gives 5. Returns the DOS result code; fd
// receives the handle on success.
int OpenNoFollow(const std::string& name, int flags, unsigned mode, int& fd);

// Opens the named file (already resolved) for reading with the open flags given only when it
// is a regular file (reached through links as usual): a named pipe, a device or a folder gives
// 5 at once, without waiting for a writer or acting on the device. Close-on-exec. Returns the
// DOS result code; fd receives the handle on success.
int OpenRegular(const std::string& name, int flags, int& fd);

}  // namespace lisdor
