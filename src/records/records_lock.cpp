/*
 * Keeps one lock object for the whole process, made on first use, so that taking and releasing act
 * on the same lock.
 */
#include "records/records_lock.h"

#include "platform/file_fault.h"
#include "platform/file_lock.h"
#include "records/dossier_file.h"

namespace lisdor {

namespace {

FileLock& TheLock() {
  static FileLock lock;
  return lock;
}

}  // namespace

int TakeRecordsLock() {
  return TheLock().Take(kRecordsLockName, kRecordsFileMode);
}

void ReleaseRecordsLock() {
  TheLock().Release();
}

std::string RecordsLockFault(int code) {
  return FileFaultReason(kRecordsLockName, code);
}

}  // namespace lisdor
