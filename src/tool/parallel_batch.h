#pragma once
// compare --batch on several threads: the input is cut into chunks of whole lines, each
// chunk is compared on its own and the answers are written in input order, so that the
// output is the same bytes for any number of threads.

#include <cstdio>

namespace lisdor::tool {

// The number of processors this process may run on (at least 1).
int AvailableProcessors();

// Reads answer strings from in, one a line, and writes one JSON line each to out, with the
// messages for refused lines on standard error, as CompareBatch does; jobs threads compare
// (1: everything in the calling thread). 0, or 2 when some line was refused. The data files
// must be loaded.
int CompareBatchParallel(std::FILE* in, std::FILE* out, int jobs);

}  // namespace lisdor::tool
