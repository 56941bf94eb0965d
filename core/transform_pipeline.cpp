#include "core/transform_pipeline.h"

#include <string.h>

#include <new>

#include "base/wipe_bytes.h"
#include "core/block_workers.h"

#ifdef KRYVOX_TRANSFORM_OVERLAP

TransformPipeline::TransformPipeline(TransformSource& source, TransformSink& sink,
                                     TransferBuffer& first, int extraChunks)
    : source_(source), sink_(sink), size_(first.size()), extraWanted_(extraChunks) {
  chunks_[0].data = first.data();
  chunks_[0].owner = &first;
  if (extraWanted_ > kMaxChunks - 1) extraWanted_ = kMaxChunks - 1;
}

TransformPipeline::~TransformPipeline() {
  if (overlapped_) {
    Finish();
    StopThreads();
  }
  for (TransferBuffer* buffer : extra_) {
    if (buffer != nullptr) buffer->~TransferBuffer();
  }
  for (Chunk& chunk : chunks_) WipeBytes(chunk.small, sizeof chunk.small);
  pthread_cond_destroy(&changed_);
  pthread_mutex_destroy(&mutex_);
}

unsigned char* TransformPipeline::Next(std::int64_t* got) {
  if (current_ != nullptr && current_->got <= 0) {
    // Ended: nothing more is read.
    *got = current_->got;
    return current_->data;
  }
  // A full chunk read serially: more is likely to follow.
  if (!overlapped_ && current_ != nullptr && extraWanted_ > 0 &&
      current_->got == static_cast<std::int64_t>(size_)) {
    overlapped_ = StartOverlap();
  }
  if (!overlapped_) {
    current_ = &chunks_[0];
    current_->got = source_.Read(current_->data, size_);
    if (current_->got > 0) current_->owner->MarkUsed(static_cast<std::size_t>(current_->got));
    *got = current_->got;
    return current_->data;
  }
  pthread_mutex_lock(&mutex_);
  if (current_ != nullptr && current_->state == State::kTaken) {
    current_->state = State::kToWrite;
    ++handed_;
    pthread_cond_broadcast(&changed_);
  }
  Chunk& next = chunks_[nextToTake_];
  while (next.state != State::kFilled) pthread_cond_wait(&changed_, &mutex_);
  next.state = State::kTaken;
  nextToTake_ = (nextToTake_ + 1) % chunkCount_;
  pthread_mutex_unlock(&mutex_);
  current_ = &next;
  *got = next.got;
  return next.data;
}

bool TransformPipeline::Write(const unsigned char* data, std::size_t count,
                              const std::uint16_t* crc) {
  if (!overlapped_) {
    const bool ok = crc ? sink_.WriteAllWithCrc(data, count, *crc) : sink_.WriteAll(data, count);
    if (!ok) writeFailed_ = true;
    return ok;
  }
  if (__atomic_load_n(&writeFailed_, __ATOMIC_ACQUIRE)) return false;
  if (count == 0) return true;
  Chunk& chunk = *current_;
  if (chunk.segmentCount == kMaxSegments) return false;
  if (data < chunk.data || data + count > chunk.data + size_) {
    // A few bytes from the caller's own storage, which it may reuse at once.
    if (count > kSmallWrite || chunk.smallUsed + count > sizeof chunk.small) return false;
    memcpy(chunk.small + chunk.smallUsed, data, count);
    data = chunk.small + chunk.smallUsed;
    chunk.smallUsed += count;
  }
  chunk.segments[chunk.segmentCount++] = {data, count, crc != nullptr,
                                          crc ? *crc : std::uint16_t{0}};
  return true;
}

bool TransformPipeline::Finish() {
  if (!overlapped_) return !writeFailed_;
  pthread_mutex_lock(&mutex_);
  if (current_ != nullptr && current_->state == State::kTaken) {
    current_->state = State::kToWrite;
    ++handed_;
    pthread_cond_broadcast(&changed_);
  }
  while (written_ < handed_) pthread_cond_wait(&changed_, &mutex_);
  pthread_mutex_unlock(&mutex_);
  return !__atomic_load_n(&writeFailed_, __ATOMIC_ACQUIRE);
}

bool TransformPipeline::WriteSegments(Chunk& chunk) {
  for (int i = 0; i < chunk.segmentCount; ++i) {
    const Segment& segment = chunk.segments[i];
    const bool ok = segment.hasCrc ? sink_.WriteAllWithCrc(segment.data, segment.count, segment.crc)
                                   : sink_.WriteAll(segment.data, segment.count);
    if (!ok) return false;
  }
  return true;
}

bool TransformPipeline::StartOverlap() {
  const std::size_t sizes[] = {size_};
  const int wanted = extraWanted_;
  extraWanted_ = 0;  // tried once
  for (int i = 0; i < wanted; ++i) {
    // In the object's own storage: no allocation that could throw.
    extra_[i] = new (extraStorage_[i]) TransferBuffer(sizes, 1);
    if (extra_[i]->data() == nullptr) break;
    chunks_[i + 1].data = extra_[i]->data();
    chunks_[i + 1].owner = extra_[i];
    ++chunkCount_;
  }
  // Reading ahead needs a chunk beside the one taken and the one written.
  if (chunkCount_ < 3) return false;
  for (int i = 0; i < chunkCount_; ++i) chunks_[i].state = State::kFree;
  current_ = nullptr;
  // The writer first: a reader that started alone would have taken bytes
  // from the source that the serial road then misses.
  writerRunning_ = CreateQuietThread(&writer_, WriterMain, this) == 0;
  readerRunning_ = writerRunning_ && CreateQuietThread(&reader_, ReaderMain, this) == 0;
  if (!readerRunning_) {
    StopThreads();
    return false;
  }
  return true;
}

void TransformPipeline::StopThreads() {
  pthread_mutex_lock(&mutex_);
  stopping_ = true;
  pthread_cond_broadcast(&changed_);
  pthread_mutex_unlock(&mutex_);
  if (readerRunning_) pthread_join(reader_, nullptr);
  if (writerRunning_) pthread_join(writer_, nullptr);
  readerRunning_ = writerRunning_ = false;
}

void* TransformPipeline::ReaderMain(void* self) {
  static_cast<TransformPipeline*>(self)->ReadAhead();
  return nullptr;
}

void* TransformPipeline::WriterMain(void* self) {
  static_cast<TransformPipeline*>(self)->WriteBehind();
  return nullptr;
}

// Fills free chunks in turn until a read gives nothing more (the end or a
// failure); that last chunk, with no bytes, ends the sequence.
void TransformPipeline::ReadAhead() {
  for (int index = 0;; index = (index + 1) % chunkCount_) {
    Chunk& chunk = chunks_[index];
    pthread_mutex_lock(&mutex_);
    while (!stopping_ && chunk.state != State::kFree) pthread_cond_wait(&changed_, &mutex_);
    const bool stop = stopping_;
    pthread_mutex_unlock(&mutex_);
    if (stop) return;
    const std::int64_t got = source_.Read(chunk.data, size_);
    if (got > 0) chunk.owner->MarkUsed(static_cast<std::size_t>(got));
    pthread_mutex_lock(&mutex_);
    chunk.got = got;
    chunk.segmentCount = 0;
    chunk.smallUsed = 0;
    chunk.state = State::kFilled;
    pthread_cond_broadcast(&changed_);
    pthread_mutex_unlock(&mutex_);
    if (got <= 0) return;
  }
}

// Writes the chunks handed over in turn and starts their flush. After a
// failed write the rest is only released.
void TransformPipeline::WriteBehind() {
  for (int index = 0;; index = (index + 1) % chunkCount_) {
    Chunk& chunk = chunks_[index];
    pthread_mutex_lock(&mutex_);
    while (!stopping_ && chunk.state != State::kToWrite) pthread_cond_wait(&changed_, &mutex_);
    const bool stop = chunk.state != State::kToWrite;
    pthread_mutex_unlock(&mutex_);
    if (stop) return;
    if (!__atomic_load_n(&writeFailed_, __ATOMIC_ACQUIRE)) {
      if (WriteSegments(chunk)) {
        sink_.StartWriteback();
      } else {
        __atomic_store_n(&writeFailed_, true, __ATOMIC_RELEASE);
      }
    }
    pthread_mutex_lock(&mutex_);
    chunk.state = State::kFree;
    ++written_;
    pthread_cond_broadcast(&changed_);
    pthread_mutex_unlock(&mutex_);
  }
}

#endif
