#include "core/member_writer.h"

#include <string.h>
#include <unistd.h>

#include "core/block_workers.h"
#include "core/member_codec.h"
#include "core/member_crc.h"
#include "core/transform_io.h"

// One S-Rotor member in flight.
struct MemberWriter::Job {
  FdFile source;
  EntryHeader header;
  char name[kMaxMemberName];
  std::size_t nameLength = 0;
  std::uint32_t fileTime = 0;
  std::int64_t start = 0;  // of the header
  // Known before encryption starts, which is what lets the next member's start be fixed at once.
  std::uint64_t storedSize = 0;
  // Set by the worker.
  bool done = false;
  int result = kTransformDone;
  std::uint16_t crc = 0;
};

MemberWriter::MemberWriter(FdFile& archive, CipherMethod method, const KeyMaterial& key,
                           int threads)
    : archive_(archive), method_(method), key_(key), oneThread_(threads == kOneThread) {}

// With a failure set, PopFront frees each job itself and returns null, so no header is completed.
// The ring must be empty before stopping_ is set, since workers then leave without taking waiting
// jobs.
MemberWriter::~MemberWriter() {
  // Members not completed by Finish are only waited for.
  failure_ = failure_ == WriteStatus::kOk ? WriteStatus::kWriteFailed : failure_;
  while (count_ > 0) delete PopFront();
  pthread_mutex_lock(&mutex_);
  stopping_ = true;
  pthread_cond_broadcast(&work_);
  pthread_mutex_unlock(&mutex_);
  for (int i = 0; i < workers_; ++i) pthread_join(threads_[i], nullptr);
  pthread_cond_destroy(&work_);
  pthread_cond_destroy(&done_);
  pthread_mutex_destroy(&mutex_);
}

void MemberWriter::StartWorkers() {
  int wanted = TransformThreads();
  if (wanted > kSlots) wanted = kSlots;
  // Stops at the first thread that cannot be created; workers_ counts only the started ones, so
  // the destructor joins exactly those.
  while (workers_ < wanted && CreateQuietThread(&threads_[workers_], WorkerMain, this) == 0) {
    ++workers_;
  }
}

// Encrypts one member into its place at the archive's position, the archive
// left after it; on failure the archive is cut back to where it began.
WriteStatus MemberWriter::WriteAtOnce(FdFile& source, std::string_view memberName,
                                      std::uint32_t fileTime, TransformObserver* observer,
                                      int* transformResult, bool* archiveWriteFailed) {
  EntryHeader header;
  if (!header.Build(method_, memberName, 0, 0, 0)) return WriteStatus::kNameInvalid;
  const std::int64_t start = archive_.Tell();
  if (start < 0) return WriteStatus::kWriteFailed;

  WriteStatus status = WriteStatus::kOk;
  MemberCrc crc;
  TransformSink sink(archive_, &crc);
  if (!archive_.WriteAll(header.rawBytes(), header.rawSize())) {
    status = WriteStatus::kWriteFailed;
  } else {
    TransformSource from(source);
    const int result =
        MemberTransform(method_, CipherDirection::kEncrypt, from, sink, key_, observer);
    if (result != kTransformDone) {
      *transformResult = result;
      if (archiveWriteFailed) *archiveWriteFailed = sink.failed();
      status = WriteStatus::kTransformFailed;
    } else if (sink.written() > 0xFFFFFFFFu) {
      status = WriteStatus::kStoredTooLarge;
    } else {
      header.Build(method_, memberName, fileTime, static_cast<std::uint32_t>(sink.written()),
                   crc.value());
      if (!archive_.WriteAllAt(start, header.rawBytes(), header.rawSize())) {
        status = WriteStatus::kWriteFailed;
      }
    }
  }
  if (status != WriteStatus::kOk) {
    archive_.Truncate(start);
    archive_.Seek(start, SEEK_SET);
  }
  return status;
}

// Encrypts one member into its place; the result goes into the job.
void MemberWriter::RunJob(Job* job) {
  MemberCrc crc;
  TransformSink sink(archive_, job->start + static_cast<std::int64_t>(job->header.rawSize()), &crc);
  TransformSource from(job->source);
  int result = MemberTransform(method_, CipherDirection::kEncrypt, from, sink, key_);
  // The stored data must fill exactly the place kept for it.
  if (result == kTransformDone && sink.written() != job->storedSize) result = kTransformIoError;
  job->source.Close();
  job->result = result;
  job->crc = crc.value();
}

void* MemberWriter::WorkerMain(void* self) {
  auto* writer = static_cast<MemberWriter*>(self);
  pthread_mutex_lock(&writer->mutex_);
  for (;;) {
    while (!writer->stopping_ && writer->nextToRun_ == writer->count_) {
      pthread_cond_wait(&writer->work_, &writer->mutex_);
    }
    if (writer->stopping_) break;
    // nextToRun_ counts from front_, not from slot 0: with front_ 30 and nextToRun_ 3 the job is
    // in slot 33 % 32 = 1.
    Job* job = writer->jobs_[(writer->front_ + writer->nextToRun_++) % kSlots];
    // Encryption runs unlocked so that members overlap; the job stays valid because PopFront waits
    // for done before letting go of it.
    pthread_mutex_unlock(&writer->mutex_);
    writer->RunJob(job);
    pthread_mutex_lock(&writer->mutex_);
    // Set under the mutex, so whoever sees done also sees the result and crc stored before it.
    job->done = true;
    pthread_cond_broadcast(&writer->done_);
  }
  pthread_mutex_unlock(&writer->mutex_);
  return nullptr;
}

// Only the first failure acts; later calls just return it. failure_ is set before the ring is
// drained so that PopFront frees the jobs.
WriteStatus MemberWriter::Fail(WriteStatus status, std::int64_t cutAt) {
  if (failure_ == WriteStatus::kOk) {
    failure_ = status;
    // Members still in flight write behind cutAt: they end first.
    while (count_ > 0) PopFront();
    // Leave no half member behind.
    archive_.Truncate(cutAt);
    archive_.Seek(cutAt, SEEK_SET);
    end_ = cutAt;
  }
  return failure_;
}

// Takes the first member in flight off the ring once it is done.
MemberWriter::Job* MemberWriter::PopFront() {
  Job* job = jobs_[front_];
  pthread_mutex_lock(&mutex_);
  while (!job->done) pthread_cond_wait(&done_, &mutex_);
  front_ = (front_ + 1) % kSlots;
  --count_;
  // Keeps the index on the same job as front_ moves on: front_ 30 with 3 and front_ 31 with 2 both
  // mean slot 1.
  --nextToRun_;
  pthread_mutex_unlock(&mutex_);
  if (failure_ != WriteStatus::kOk) {
    delete job;
    return nullptr;
  }
  return job;
}

// Lets Add collect finished members without waiting for the front one.
bool MemberWriter::FrontDone() {
  pthread_mutex_lock(&mutex_);
  const bool done = count_ > 0 && jobs_[front_]->done;
  pthread_mutex_unlock(&mutex_);
  return done;
}

// Waits for the first member in flight and fills in its header.
WriteStatus MemberWriter::CompleteFront(int* transformResult) {
  Job* job = PopFront();
  WriteStatus status = failure_;
  if (job != nullptr) {
    if (job->result != kTransformDone) {
      failedTransform_ = job->result;
      status = Fail(WriteStatus::kTransformFailed, job->start);
    } else {
      // The same name gives the header its final form over the placeholder, now that the checksum
      // is known.
      job->header.Build(method_, std::string_view(job->name, job->nameLength), job->fileTime,
                        static_cast<std::uint32_t>(job->storedSize), job->crc);
      if (!archive_.WriteAllAt(job->start, job->header.rawBytes(), job->header.rawSize())) {
        status = Fail(WriteStatus::kWriteFailed, job->start);
      }
    }
    delete job;
  }
  *transformResult = failedTransform_;
  return status;
}

WriteStatus MemberWriter::Add(FdFile source, std::string_view memberName, std::uint32_t fileTime,
                              TransformObserver* observer, int* transformResult,
                              bool* archiveWriteFailed) {
  *transformResult = failedTransform_;
  if (archiveWriteFailed) *archiveWriteFailed = false;
  if (failure_ != WriteStatus::kOk) return failure_;
  if (end_ < 0) end_ = archive_.Tell();
  if (end_ < 0) return Fail(WriteStatus::kWriteFailed, 0);

  if (oneThread_ || method_ != CipherMethod::kSRotor) {
    if (archive_.Seek(end_, SEEK_SET) != end_) return Fail(WriteStatus::kWriteFailed, end_);
    *transformResult = kTransformDone;
    const WriteStatus status =
        WriteAtOnce(source, memberName, fileTime, observer, transformResult, archiveWriteFailed);
    if (status != WriteStatus::kOk) {
      // Cut back already; with one thread the next member may follow.
      if (oneThread_) return status;
      failedTransform_ = *transformResult;
      return Fail(status, end_);
    }
    end_ = archive_.Tell();
    return end_ < 0 ? Fail(WriteStatus::kWriteFailed, 0) : WriteStatus::kOk;
  }

  // Finished members first, and room in the ring.
  while (count_ == kSlots || FrontDone()) {
    const WriteStatus status = CompleteFront(transformResult);
    if (status != WriteStatus::kOk) return status;
  }
  const std::int64_t position = source.Tell();
  const std::int64_t size = source.Size();
  if (position < 0 || size < 0) {
    failedTransform_ = kTransformIoError;
    *transformResult = failedTransform_;
    return Fail(WriteStatus::kTransformFailed, end_);
  }
  const std::uint64_t length = size > position ? static_cast<std::uint64_t>(size - position) : 0;
  if (!StoredSizeFits(method_, length)) return Fail(WriteStatus::kStoredTooLarge, end_);

  auto* job = new Job;
  if (!job->header.Build(method_, memberName, 0, 0, 0)) {
    delete job;
    return Fail(WriteStatus::kNameInvalid, end_);
  }
  job->nameLength = memberName.size();
  memcpy(job->name, memberName.data(), memberName.size());
  job->source = static_cast<FdFile&&>(source);
  job->fileTime = fileTime;
  job->start = end_;
  job->storedSize = StoredSizeFor(method_, length);
  // The header goes in now as a placeholder; the worker writes the stored
  // data behind it, and the header is completed when the member is done.
  if (!archive_.WriteAllAt(job->start, job->header.rawBytes(), job->header.rawSize())) {
    delete job;
    return Fail(WriteStatus::kWriteFailed, end_);
  }
  end_ += static_cast<std::int64_t>(job->header.rawSize() + job->storedSize);
  if (workers_ == 0) StartWorkers();
  if (workers_ == 0) {
    // No thread to be had: the member is encrypted here and now.
    RunJob(job);
    job->done = true;
  }
  pthread_mutex_lock(&mutex_);
  jobs_[(front_ + count_) % kSlots] = job;
  ++count_;
  if (job->done) ++nextToRun_;
  pthread_cond_signal(&work_);
  pthread_mutex_unlock(&mutex_);
  return WriteStatus::kOk;
}

WriteStatus MemberWriter::Finish(int* transformResult) {
  *transformResult = failedTransform_;
  while (count_ > 0) {
    const WriteStatus status = CompleteFront(transformResult);
    if (status != WriteStatus::kOk) return status;
  }
  if (failure_ != WriteStatus::kOk) return failure_;
  if (end_ >= 0 && archive_.Seek(end_, SEEK_SET) != end_)
    return Fail(WriteStatus::kWriteFailed, end_);
  return WriteStatus::kOk;
}
