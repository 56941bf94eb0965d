#pragma once

// An advisory lock (flock) on an archive that the programs writing it hold
// from reading the old archive to naming the new one, so that two writers
// take turns and neither loses the other's members. The lock lies on the
// archive file itself: no lock file is ever left behind.
class ArchiveLock {
 public:
  ArchiveLock() = default;
  ~ArchiveLock() { Release(); }
  ArchiveLock(const ArchiveLock&) = delete;
  ArchiveLock& operator=(const ArchiveLock&) = delete;

  enum Result { kHeld, kBusy, kMissing, kFailed };
  // Opens the archive at path for reading and takes its lock, on the file
  // that stands at path once the lock is had (one that the holder before
  // replaced meanwhile is left for the new one). kBusy while another holds
  // it (only without wait), kMissing when no file stands at path, kFailed
  // when it cannot be opened or locked (errno tells why).
  Result Acquire(const char* path, bool wait);
  void Release();
  // The archive, open for reading while the lock is held; -1 without it.
  int fd() const { return fd_; }
  // A descriptor of its own for the same open archive (close-on-exec), or
  // -1; closing it leaves the lock held.
  int DuplicateFd() const;

 private:
  int fd_ = -1;
};
