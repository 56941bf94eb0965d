#include "core/srotor.h"

#include <string.h>

#include "base/wipe_bytes.h"
#include "core/le_bytes.h"
#include "core/random_bytes.h"
#include "core/srotor_rotor.h"
#include "core/transfer_buffer.h"
#include "core/transform_pipeline.h"

namespace {

constexpr std::size_t kReportEvery = 17;

// Pad bytes of the last block. They must not be predictable: the stored
// length is in the clear, so pad bytes derived from it would be known
// plaintext, give away the keystream at their places and with it the rotor.
// Decryption never reads them, so they come from the system's random source;
// only when that fails does a generator seeded with the length's low 16 bits
// fill them.
void FillPad(unsigned char* pad, std::size_t count, std::uint32_t length) {
  if (FillRandomBytes(pad, count)) return;
  std::uint32_t state = length & 0xFFFF;
  for (std::size_t done = 0; done < count; ++done) {
    state = state * 1103515245u + 12345u;
    pad[done] = static_cast<unsigned char>(state >> 16);
  }
}

class Progress {
 public:
  Progress(std::int64_t fileSize, TransformObserver* observer) : observer_(observer) {
    counters_.fileSize = fileSize;
  }

  void Count(std::int64_t bytes) { counters_.fileDone += bytes; }
  // After each block read; false when the observer cancelled.
  bool BlockRead() { return ++blocks_ % kReportEvery != 0 || Report(); }
  bool Report() { return !(observer_ && observer_->Report(counters_)); }

 private:
  TransformCounters counters_;
  TransformObserver* observer_;
  std::size_t blocks_ = 0;
};

// Blocks are read, transformed and written a buffer at a time (the first of
// these sizes that can be had); progress is still counted and reported
// block by block. A file larger than the large buffer is read ahead and
// written behind through three more of its size (TransformPipeline), so
// that the rotor, which runs on this thread alone, never waits for the disk.
constexpr std::size_t kSRotorBufferSizes[] = {2048 * kSRotorBlockSize, 256 * kSRotorBlockSize};

int ExtraBuffersFor(const TransferBuffer& buffer) {
  return buffer.size() == kSRotorBufferSizes[0] ? 3 : 0;
}

// Counts blocks of a chunk up to the one where the observer cancels.
// Returns how many of them are to be written: all, or up to and including
// the block whose report cancelled (cancelled is then set).
std::size_t CountBlocks(Progress& progress, std::size_t bytes, bool& cancelled) {
  std::size_t blocks = (bytes + kSRotorBlockSize - 1) / kSRotorBlockSize;
  for (std::size_t i = 0; i < blocks; ++i) {
    std::size_t in = i + 1 < blocks ? kSRotorBlockSize : bytes - i * kSRotorBlockSize;
    progress.Count(static_cast<std::int64_t>(in));
    if (!progress.BlockRead()) {
      cancelled = true;
      return i + 1;
    }
  }
  return blocks;
}

}  // namespace

bool SRotorKeyUsable(const KeyMaterial& key) { return key.bytes[0] != 0; }

int SRotorEncrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                  TransformObserver* observer) {
  if (!SRotorKeyUsable(key)) return kTransformBadKey;
  const std::int64_t measured = source.Left();
  if (measured < 0) return kTransformIoError;
  const auto length = static_cast<std::uint64_t>(measured);
  if (!StoredSizeFits(CipherMethod::kSRotor, length)) return kTransformTooLarge;
  std::uint32_t n = static_cast<std::uint32_t>(length);

  SRotorState state;
  SRotorInit(state, key, n);
  unsigned char head[4];
  StoreLe32(head, n);
  if (!destination.WriteAll(head, sizeof head)) return kTransformIoError;

  Progress progress(measured, observer);
  TransferBuffer buffer(kSRotorBufferSizes,
                        sizeof kSRotorBufferSizes / sizeof kSRotorBufferSizes[0]);
  if (!buffer.data()) {
    WipeBytes(&state, sizeof state);
    return kTransformNoMemory;
  }
  // Exactly the N bytes measured are taken, so the blocks always match the
  // length written in front of them.
  source.Limit(n);
  std::uint32_t left = n;
  int result = kTransformDone;
  {
    TransformPipeline flow(source, destination, buffer, ExtraBuffersFor(buffer));
    while (left > 0 && result == kTransformDone) {
      const std::size_t want = left < buffer.size() ? left : buffer.size();
      std::int64_t got;
      unsigned char* chunk = flow.Next(&got);
      // A source shorter than measured changed under us: its blocks would not
      // match the length already written.
      if (got != static_cast<std::int64_t>(want)) {
        result = kTransformIoError;
        break;
      }
      left -= static_cast<std::uint32_t>(want);
      std::size_t blocks = (want + kSRotorBlockSize - 1) / kSRotorBlockSize;
      FillPad(chunk + want, blocks * kSRotorBlockSize - want, n);
      SRotorProcessBlocks(state, chunk, blocks);
      bool cancelled = false;
      std::size_t keep = CountBlocks(progress, want, cancelled);
      if (!flow.Write(chunk, keep * kSRotorBlockSize)) result = kTransformIoError;
      if (cancelled) result = kTransformCancelled;
    }
    if (!flow.Finish() && result == kTransformDone) result = kTransformIoError;
  }
  WipeBytes(&state, sizeof state);
  if (result == kTransformDone && !progress.Report()) result = kTransformCancelled;
  return result;
}

int SRotorDecrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                  TransformObserver* observer) {
  if (!SRotorKeyUsable(key)) return kTransformBadKey;
  const std::int64_t storedSize = source.RegionLeft();
  unsigned char head[4];
  if (source.Read(head, sizeof head) != static_cast<std::int64_t>(sizeof head)) {
    return kTransformIoError;
  }
  std::uint32_t n = LoadLe32(head);
  Progress progress(storedSize, observer);
  progress.Count(sizeof head);

  SRotorState state;
  SRotorInit(state, key, n);
  TransferBuffer buffer(kSRotorBufferSizes,
                        sizeof kSRotorBufferSizes / sizeof kSRotorBufferSizes[0]);
  if (!buffer.data()) {
    WipeBytes(&state, sizeof state);
    return kTransformNoMemory;
  }
  std::uint32_t remaining = n;
  int result = kTransformDone;
  {
    TransformPipeline flow(source, destination, buffer, ExtraBuffersFor(buffer));
    while (result == kTransformDone) {
      std::int64_t got;
      unsigned char* chunk = flow.Next(&got);
      if (got < 0) {
        result = kTransformIoError;
        break;
      }
      if (got == 0) break;
      std::size_t bytes = static_cast<std::size_t>(got);
      bool cancelled = false;
      std::size_t blocks = CountBlocks(progress, bytes, cancelled);
      // Blocks beyond N are read and counted but yield nothing; a short last
      // block (damaged data) still yields what it holds.
      std::size_t out = blocks * kSRotorBlockSize < bytes ? blocks * kSRotorBlockSize : bytes;
      if (out > remaining) out = remaining;
      if (out > 0) {
        SRotorProcessBlocks(state, chunk, (out + kSRotorBlockSize - 1) / kSRotorBlockSize);
        if (!flow.Write(chunk, out)) result = kTransformIoError;
        remaining -= static_cast<std::uint32_t>(out);
      }
      if (cancelled) result = kTransformCancelled;
    }
    if (!flow.Finish() && result == kTransformDone) result = kTransformIoError;
  }
  WipeBytes(&state, sizeof state);
  if (result == kTransformDone && !progress.Report()) result = kTransformCancelled;
  return result;
}

int SRotorEncrypt(FdFile& source, FdFile& destination, const KeyMaterial& key,
                  TransformObserver* observer) {
  TransformSource from(source);
  TransformSink to(destination);
  return SRotorEncrypt(from, to, key, observer);
}

int SRotorDecrypt(FdFile& source, FdFile& destination, const KeyMaterial& key,
                  TransformObserver* observer) {
  TransformSource from(source);
  TransformSink to(destination);
  return SRotorDecrypt(from, to, key, observer);
}
