#include "core/des_file_transform.h"

#include <string.h>
#include <time.h>

#include "core/transfer_buffer.h"
#include "triciph/des_blocks.h"
#include "triciph/triciph.h"
#include "triciph/wipe_bytes.h"

namespace {

// Pad bytes: the low byte of the current time's millisecond part, read anew
// for every byte. Decryption never looks at them.
unsigned char ClockByte() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<unsigned char>(now.tv_nsec / 1000000);
}

class DesRun {
 public:
  DesRun(int variant, CipherDirection direction, TransformCounters* counters,
         TransformObserver* observer)
      : variant_(variant),
        encrypt_(direction == CipherDirection::kEncrypt),
        interval_(static_cast<std::size_t>(8192 >> (variant - 1))),
        counters_(counters),
        observer_(observer) {}

  // Transforms the groups of one read of readBytes bytes and reports at every
  // point where the bytes still to process are a multiple of the variant's
  // interval, with the counters as they stand there. The block service is
  // called once for the whole read (it is much faster on long runs); the
  // reports follow with the same counts and cancel before anything is
  // written. False when the observer cancelled.
  bool ProcessRead(unsigned char* data, std::size_t readBytes, std::size_t groups) {
    if (groups > 0) {
      if (encrypt_) {
        DesEncryptBlocks(variant_, data, groups);
      } else {
        DesDecryptBlocks(variant_, data, groups);
      }
    }
    std::size_t counted = 0;
    // Report points lie on group starts only when the read is whole groups.
    if (readBytes % 8 == 0) {
      for (std::size_t point = readBytes % interval_; point < readBytes; point += interval_) {
        Count(point / 8 - counted);
        counted = point / 8;
        if (!(firstGroup_ && point == 0) && !Report()) return false;
      }
    }
    Count(groups - counted);
    if (groups > 0) firstGroup_ = false;
    return true;
  }

  // False when the observer cancelled.
  bool Report() { return !(observer_ && observer_->Report(*counters_)); }

 private:
  // Each processed group adds 8 to the done counts and takes 8 from remaining.
  void Count(std::size_t groups) {
    std::int64_t bytes = static_cast<std::int64_t>(groups) * 8;
    counters_->fileDone += bytes;
    counters_->doneTotal += bytes;
    counters_->remaining -= bytes;
  }

  int variant_;
  bool encrypt_;
  std::size_t interval_;
  TransformCounters* counters_;
  TransformObserver* observer_;
  bool firstGroup_ = true;
};

void SetKeys(const KeyMaterial& key, int variant) {
  if (variant == 1) DesSetKey1(key.bytes);
  if (variant == 2) DesSetKey2(key.bytes);
  if (variant == 3) DesSetKey3(key.bytes);
}

int Encrypt(FdFile& source, FdFile& destination, const TransferBuffer& buffer, DesRun& run,
            TransformObserver* observer) {
  unsigned char* data = buffer.data();
  unsigned char count = 8;
  for (;;) {
    std::int64_t got = source.Read(data, buffer.size());
    if (got < 0) return kTransformIoError;
    if (got == 0) break;
    if (observer) observer->OnBufferRead();
    std::size_t r = static_cast<std::size_t>(got);
    std::size_t groups = (r + 7) / 8;
    std::size_t tail = r % 8;
    // A short group only ends the file: fill it from the clock.
    count = 8;
    if (tail != 0) {
      for (std::size_t i = r; i < groups * 8; ++i) data[i] = ClockByte();
      count = static_cast<unsigned char>(tail);
    }
    if (!run.ProcessRead(data, r, groups)) return kTransformCancelled;
    if (!destination.WriteAll(data, groups * 8)) return kTransformIoError;
    // The padded group must stay the last: bytes a growing source gains
    // after it would put pad bytes into the middle of the file.
    if (tail != 0) break;
  }
  if (!run.Report()) return kTransformCancelled;
  return destination.WriteAll(&count, 1) ? kTransformDone : kTransformIoError;
}

int Decrypt(FdFile& source, FdFile& destination, const TransferBuffer& buffer, DesRun& run,
            TransformObserver* observer) {
  unsigned char* data = buffer.data();
  // The last decrypted group waits until it is known whether the count byte
  // follows, which may come in a later read.
  unsigned char held[8];
  bool holding = false;
  for (;;) {
    std::int64_t got = source.Read(data, buffer.size());
    if (got < 0) return kTransformIoError;
    if (got == 0) break;
    if (observer) observer->OnBufferRead();
    std::size_t r = static_cast<std::size_t>(got);
    std::size_t groups = r / 8;
    if (!run.ProcessRead(data, r, groups)) return kTransformCancelled;
    if (groups > 0) {
      if (holding && !destination.WriteAll(held, 8)) return kTransformIoError;
      if (!destination.WriteAll(data, (groups - 1) * 8)) return kTransformIoError;
      memcpy(held, data + (groups - 1) * 8, 8);
      holding = true;
    }
    if (r % 8 != 0) {
      // The count byte: how many bytes of the held group are file data.
      std::size_t keep = data[groups * 8] < 8 ? data[groups * 8] : 8;
      if (holding && !destination.WriteAll(held, keep)) return kTransformIoError;
      holding = false;
    }
  }
  // Stored data without a count byte (damaged): keep the whole last group.
  if (holding && !destination.WriteAll(held, 8)) return kTransformIoError;
  WipeBytes(held, sizeof held);
  return run.Report() ? kTransformDone : kTransformCancelled;
}

}  // namespace

int DesFileTransform(FdFile& source, FdFile& destination, const KeyMaterial& key, int variant,
                     CipherDirection direction, TransformCounters* counters,
                     TransformObserver* observer) {
  if (variant < 1 || variant > 3) return kTransformIoError;
  TransformCounters unused;
  if (!counters) counters = &unused;
  TransferBuffer buffer(kDesBufferSizes, sizeof kDesBufferSizes / sizeof kDesBufferSizes[0]);
  if (!buffer.data()) return kTransformNoMemory;
  SetKeys(key, variant);
  DesRun run(variant, direction, counters, observer);
  if (direction == CipherDirection::kEncrypt) {
    return Encrypt(source, destination, buffer, run, observer);
  }
  return Decrypt(source, destination, buffer, run, observer);
}
