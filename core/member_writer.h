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
// straight into its place behind its header (read once, written once).
//
// A DES member is written at once; its transform runs on several threads
// itself. The S-Rotor cipher runs byte after byte, so S-Rotor members are
// encrypted several at a time instead: the stored size follows from the
// file's length, so each member's place in the archive is known when it is
// added, and each is written there by a thread of its own while the headers
// are completed in order. Add reports the first failure among the members
// finished so far; after a failure nothing more is started, and the archive
// is cut back to where the failed member began.
class MemberWriter {
 public:
  MemberWriter(FdFile& archive, CipherMethod method, const KeyMaterial& key);
  ~MemberWriter();  // waits for the members in flight
  MemberWriter(const MemberWriter&) = delete;
  MemberWriter& operator=(const MemberWriter&) = delete;

  // Adds the member read from source (from its position to its end).
  // observer serves DES members only. On kTransformFailed, *transformResult
  // tells why.
  WriteStatus Add(FdFile source, std::string_view memberName, std::uint32_t fileTime,
                  TransformObserver* observer, int* transformResult);
  // Waits for every member; the archive then stands at its end.
  WriteStatus Finish(int* transformResult);

 private:
  struct Job;
  static void* WorkerMain(void* self);
  void StartWorkers();
  void RunJob(Job* job);
  Job* PopFront();
  bool FrontDone();
  WriteStatus CompleteFront(int* transformResult);
  WriteStatus Fail(WriteStatus status, std::int64_t cutAt);

  FdFile& archive_;
  CipherMethod method_;
  const KeyMaterial& key_;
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
