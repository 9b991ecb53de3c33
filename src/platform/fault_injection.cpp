/*
 * Holds one pending fault in a function-local static, which arming overwrites and the matching
 * TakeFault call uses up.
 */
#include "platform/fault_injection.h"

namespace lisdor {
namespace {

struct Fault {
  bool armed = false;
  FileOp op = FileOp::Open;
  int code = 0;
  int skip = 0;
};

Fault& Armed() {
  static Fault fault;
  return fault;
}

}  // namespace

void InjectFault(FileOp op, int code, int skip) {
  Armed() = Fault{true, op, code, skip};
}

void ClearFaults() {
  Armed() = Fault{};
}

int TakeFault(FileOp op) {
  Fault& f = Armed();
  if (!f.armed || f.op != op) return 0;
  // With skip 2, two matching calls return 0 and the third returns code.
  if (f.skip > 0) {
    --f.skip;
    return 0;
  }
  f.armed = false;
  return f.code;
}

}  // namespace lisdor
