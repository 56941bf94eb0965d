#pragma once
#include <pthread.h>

#include <cstddef>
#include <cstdint>

#include "core/transfer_buffer.h"
#include "core/transform_io.h"

// The road of a transform from its source to its sink, chunk by chunk. It
// starts serial: the chunk is read, processed by the caller and written, one
// after the other. Once a read fills the whole chunk (more is likely to
// follow) it takes further chunks of the same size and overlaps the three
// stages: a reader thread reads ahead, the caller processes chunk after
// chunk, and a writer thread writes them behind in order and starts each
// one's flush to the disk, so that the final flush waits for little. The
// caller sees the same sequence of reads and writes either way.
//
// Builds for size (the self-decrypting stub) stay serial, with the small
// form at the end of this file, unless they define
// KRYVOX_OVERLAPPED_TRANSFORMS for every source: the full form costs the
// stub about 1.8 KB of its room and makes its decryption as fast as kvd's.
#if !defined(__OPTIMIZE_SIZE__) || defined(KRYVOX_OVERLAPPED_TRANSFORMS)
#define KRYVOX_TRANSFORM_OVERLAP 1
#endif

#ifdef KRYVOX_TRANSFORM_OVERLAP
class TransformPipeline {
 public:
  // first is the serial chunk; extraChunks more of its size are taken for
  // the overlapped road when they can be had (else it stays serial).
  TransformPipeline(TransformSource& source, TransformSink& sink, TransferBuffer& first,
                    int extraChunks);
  ~TransformPipeline();  // stops the threads; what was handed over is written
  TransformPipeline(const TransformPipeline&) = delete;
  TransformPipeline& operator=(const TransformPipeline&) = delete;

  // The next chunk read, in order, as source.Read(data, chunk size) would
  // have given it: *got is its byte count, 0 at the end, -1 after a failed
  // read. The writes of the chunk before are handed to the writer first.
  // After the end or a failure, the returned chunk only takes writes.
  unsigned char* Next(std::int64_t* got);
  // Writes count bytes, in order: data lies within the current chunk, or is
  // at most kSmallWrite bytes from elsewhere (copied at once). crc is the
  // MemberCrc of those bytes when the caller has it. False when a write has
  // failed already; the failure of a write behind shows in Finish.
  static constexpr std::size_t kSmallWrite = 16;
  bool Write(const unsigned char* data, std::size_t count, const std::uint16_t* crc = nullptr);
  // Waits until every write handed over is done; false when one failed.
  bool Finish();

  std::size_t chunkSize() const { return size_; }

 private:
  struct Segment {
    const unsigned char* data;
    std::size_t count;
    bool hasCrc;
    std::uint16_t crc;
  };
  // A chunk goes round: free, filled by the reader, taken by the caller,
  // handed to the writer, free again.
  enum class State { kFree, kFilled, kTaken, kToWrite };
  static constexpr int kMaxSegments = 4;
  struct Chunk {
    unsigned char* data = nullptr;
    TransferBuffer* owner = nullptr;
    std::int64_t got = 0;
    State state = State::kFree;
    Segment segments[kMaxSegments];
    int segmentCount = 0;
    unsigned char small[2 * kSmallWrite];
    std::size_t smallUsed = 0;
  };
  static constexpr int kMaxChunks = 8;

  bool StartOverlap();
  void StopThreads();
  static void* ReaderMain(void* self);
  static void* WriterMain(void* self);
  void ReadAhead();
  void WriteBehind();
  bool WriteSegments(Chunk& chunk);

  TransformSource& source_;
  TransformSink& sink_;
  std::size_t size_;
  int extraWanted_;
  alignas(TransferBuffer) unsigned char extraStorage_[kMaxChunks - 1][sizeof(TransferBuffer)];
  TransferBuffer* extra_[kMaxChunks - 1] = {};  // constructed in extraStorage_
  Chunk chunks_[kMaxChunks];
  int chunkCount_ = 1;
  Chunk* current_ = nullptr;  // the chunk the caller has
  bool overlapped_ = false;
  bool writeFailed_ = false;  // set by the writer, read atomically

  // The overlapped road: the states of the chunks and the counts below are
  // shared with the two threads under mutex_.
  pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t changed_ = PTHREAD_COND_INITIALIZER;
  pthread_t reader_{}, writer_{};
  bool readerRunning_ = false, writerRunning_ = false;
  bool stopping_ = false;
  int nextToTake_ = 0;
  std::uint64_t handed_ = 0, written_ = 0;  // chunks handed to the writer, and written
};

#else

class TransformPipeline {
 public:
  TransformPipeline(TransformSource& source, TransformSink& sink, TransferBuffer& first, int)
      : source_(source), sink_(sink), buffer_(first) {}
  unsigned char* Next(std::int64_t* got) {
    *got = source_.Read(buffer_.data(), buffer_.size());
    if (*got > 0) buffer_.MarkUsed(static_cast<std::size_t>(*got));
    return buffer_.data();
  }
  // A known CRC is only a shortcut: the sink takes its own.
  bool Write(const unsigned char* data, std::size_t count, const std::uint16_t* = nullptr) {
    if (sink_.WriteAll(data, count)) return true;
    writeFailed_ = true;
    return false;
  }
  bool Finish() { return !writeFailed_; }

 private:
  TransformSource& source_;
  TransformSink& sink_;
  TransferBuffer& buffer_;
  bool writeFailed_ = false;
};

#endif
