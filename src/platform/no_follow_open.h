#pragma once
// Opening a file of the current folder for creation without ever following a link: a file
// that the program creates or rewrites must never be a path to somewhere else.

#include <string>

namespace lisdor {

// Opens or creates the named file (already resolved) with the open flags given (access mode,
// O_TRUNC), O_NOFOLLOW and close-on-exec; a new file gets mode. A symbolic link found under
// the name is removed (the link itself, never its target) and a regular file is created in
// its place with O_EXCL. Anything but a regular file gives 5. Returns the DOS result code; fd
// receives the handle on success.
int OpenNoFollow(const std::string& name, int flags, unsigned mode, int& fd);

}  // namespace lisdor
