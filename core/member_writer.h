#pragma once
#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/archive_write.h"
#include "core/entry_header.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/transform_progress.h"

// Appends encrypted members to an archive in the order they are added, each
// straight into its place behind its header (read once, written once): a
// header with room for the final fields first, then the stored data as the
// method's transform writes it, with MemberCrc over every byte, then the
// header filled in with size, time and CRC. A member that fails is cut back
// to where it began, so no half member is left.
//
// With one thread (kOneThread) each member is written at once on the calling
// thread, Add returns its own result, and after a failed member the next may
// follow. Otherwise a DES member is still written at once (its transform runs
// on several threads itself), but S-Rotor members, which the cipher encrypts
// byte after byte, are encrypted several at a time: the stored size follows
// from the file's length, so each member's place in the archive is known when
// it is added, and each is written there by a thread of its own while the
// headers are completed in order. Add then reports the first failure among
// the members finished so far; the members behind a failed one go with it,
// and nothing more is started.
class MemberWriter {
 public:
  static constexpr int kOneThread = 1;
  static constexpr int kAnyThreads = 0;  // as many as TransformThreads()

  MemberWriter(FdFile& archive, CipherMethod method, const KeyMaterial& key,
               int threads = kAnyThreads);
  ~MemberWriter();  // waits for the members in flight
  MemberWriter(const MemberWriter&) = delete;
  MemberWriter& operator=(const MemberWriter&) = delete;

  // Adds the member read from source (from its position to its end).
  // observer serves the members written at once. On kTransformFailed,
  // *transformResult tells why, and *archiveWriteFailed (when given) whether
  // it was writing the archive that failed rather than reading the source.
  WriteStatus Add(FdFile source, std::string_view memberName, std::uint32_t fileTime,
                  TransformObserver* observer, int* transformResult,
                  bool* archiveWriteFailed = nullptr);
  // Waits for every member; the archive then stands at its end.
  WriteStatus Finish(int* transformResult);

 private:
  struct Job;
  static void* WorkerMain(void* self);
  void StartWorkers();
  WriteStatus WriteAtOnce(FdFile& source, std::string_view memberName, std::uint32_t fileTime,
                          TransformObserver* observer, int* transformResult,
                          bool* archiveWriteFailed);
  void RunJob(Job* job);
  Job* PopFront();
  bool FrontDone();
  WriteStatus CompleteFront(int* transformResult);
  WriteStatus Fail(WriteStatus status, std::int64_t cutAt);

  FdFile& archive_;
  CipherMethod method_;
  const KeyMaterial& key_;
  const bool oneThread_;
  std::int64_t end_ = -1;  // where the next member begins
  WriteStatus failure_ = WriteStatus::kOk;
  int failedTransform_ = kTransformDone;

  // Members in flight, in archive order: a ring of kSlots.
  static constexpr int kSlots = 32;
  Job* jobs_[kSlots] = {};
  int front_ = 0, count_ = 0, nextToRun_ = 0;
  int workers_ = 0;
  pthread_t threads_[kSlots];
  bool stopping_ = false;
  pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t work_ = PTHREAD_COND_INITIALIZER;
  pthread_cond_t done_ = PTHREAD_COND_INITIALIZER;
};
