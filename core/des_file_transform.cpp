#include "core/des_file_transform.h"

#include <string.h>
#include <time.h>

#include "base/wipe_bytes.h"
#include "core/block_workers.h"
#include "core/member_crc.h"
#include "core/transfer_buffer.h"
#include "core/transform_pipeline.h"
#include "triciph/des_blocks.h"

namespace {

// Pad bytes: the low byte of the current time's millisecond part, read anew
// for every byte. Decryption never looks at them.
unsigned char ClockByte() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<unsigned char>(now.tv_nsec / 1000000);
}

// Groups per thread share: a multiple of every kernel's batch, and enough
// work to be worth a thread.
constexpr std::size_t kShareGrain = 256;
constexpr std::size_t kMinShareGroups = 8192;

// The groups of one buffer, on as many threads as pay off. Every thread uses
// the schedules of this call, never the block service's module state. When
// asked, each thread also takes the MemberCrc of the groups it has just
// enciphered, while they are in its cache; the pieces' CRCs are combined in
// order afterwards.
class GroupCipher {
 public:
#ifdef __OPTIMIZE_SIZE__
  GroupCipher(const DesKeySchedules& schedules, DesVariant variant, bool encrypt, bool)
      : schedules_(schedules), variant_(variant), encrypt_(encrypt) {}
#else
  GroupCipher(const DesKeySchedules& schedules, DesVariant variant, bool encrypt, bool withCrc)
      : schedules_(schedules), variant_(variant), encrypt_(encrypt), withCrc_(withCrc) {}
#endif

  // Enciphers or deciphers the groups in place; true with *crc the MemberCrc
  // of the result when the cipher was asked to take it.
  bool Run(unsigned char* data, std::size_t groups, std::uint16_t* crc) {
    data_ = data;
#ifdef __OPTIMIZE_SIZE__
    (void)crc;
    if (groups < 2 * kMinShareGroups) {
      Share(this, 0, groups);
    } else {
      if (!workers_) workers_ = new BlockWorkers();
      workers_->Run(groups, kShareGrain, kMinShareGroups, Share, this);
    }
    return false;
#else
    if (groups < 2 * kMinShareGroups) {
      pieceUnits_ = groups > 0 ? groups : 1;
      Share(this, 0, groups);
    } else {
      if (!workers_) workers_ = new BlockWorkers();
      pieceUnits_ = 0;
      workers_->Run(groups, kShareGrain, kMinShareGroups, Share, this);
      pieceUnits_ = workers_->pieceUnits();
    }
    if (!withCrc_) return false;
    *crc = MemberCrcOfPieces(pieceCrcs_, 8 * std::uint64_t{groups}, 8 * std::uint64_t{pieceUnits_});
    return true;
#endif
  }
  ~GroupCipher() { delete workers_; }
  GroupCipher(const GroupCipher&) = delete;
  GroupCipher& operator=(const GroupCipher&) = delete;

 private:
  static void Share(void* self, std::size_t begin, std::size_t end) {
    auto* cipher = static_cast<GroupCipher*>(self);
    unsigned char* at = cipher->data_ + 8 * begin;
    // The variant was checked before the first buffer.
    if (cipher->encrypt_) {
      (void)DesEncryptBlocks(&cipher->schedules_, cipher->variant_, at, end - begin);
    } else {
      (void)DesDecryptBlocks(&cipher->schedules_, cipher->variant_, at, end - begin);
    }
#ifndef __OPTIMIZE_SIZE__
    if (cipher->withCrc_) {
      const std::size_t units =
          cipher->pieceUnits_ ? cipher->pieceUnits_ : cipher->workers_->pieceUnits();
      cipher->pieceCrcs_[begin / units] = MemberCrcUpdate(0, at, 8 * (end - begin));
    }
#endif
  }

  const DesKeySchedules& schedules_;
  DesVariant variant_;
  bool encrypt_;
  unsigned char* data_ = nullptr;
  BlockWorkers* workers_ = nullptr;
#ifndef __OPTIMIZE_SIZE__
  bool withCrc_;
  std::size_t pieceUnits_ = 1;
  std::uint16_t pieceCrcs_[BlockWorkers::kMaxPieces];
#endif
};

// Counting and reporting, read by read of kDesReadSize bytes.
class DesRun {
 public:
  DesRun(DesVariant variant, std::int64_t fileSize, TransformObserver* observer)
      : interval_(static_cast<std::size_t>(8192 >> (static_cast<int>(variant) - 1))),
        observer_(observer) {
    counters_.fileSize = fileSize;
  }

  // Accounts for one read of readBytes bytes holding groups groups, already
  // transformed: reports at every point where the bytes still to process are
  // a multiple of the variant's interval, with the counters as they stand
  // there. False when the observer cancelled.
  bool AccountRead(std::size_t readBytes, std::size_t groups) {
    if (observer_) observer_->OnBufferRead();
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
  bool Report() { return !(observer_ && observer_->Report(counters_)); }

 private:
  // Each processed group adds 8 to the bytes done.
  void Count(std::size_t groups) { counters_.fileDone += static_cast<std::int64_t>(groups) * 8; }

  std::size_t interval_;
  TransformCounters counters_;
  TransformObserver* observer_;
  bool firstGroup_ = true;
};

// Accounts for the reads a buffer of got bytes stands for. Returns how many
// of its bytes those reads before a cancel cover (got when none cancelled).
std::size_t AccountBuffer(DesRun& run, std::size_t got, std::size_t readSize, bool encrypt,
                          bool& cancelled) {
  for (std::size_t offset = 0; offset < got; offset += readSize) {
    const std::size_t bytes = got - offset < readSize ? got - offset : readSize;
    const std::size_t groups = encrypt ? (bytes + 7) / 8 : bytes / 8;
    if (!run.AccountRead(bytes, groups)) {
      cancelled = true;
      return offset;
    }
  }
  return got;
}

struct Pass {
  TransformPipeline& flow;
  std::size_t readSize;
  GroupCipher& cipher;
  DesRun& run;
};

int Encrypt(Pass& pass) {
  unsigned char count = 8;
  for (;;) {
    std::int64_t got;
    unsigned char* data = pass.flow.Next(&got);
    if (got < 0) return kTransformIoError;
    if (got == 0) break;
    std::size_t r = static_cast<std::size_t>(got);
    std::size_t groups = (r + 7) / 8;
    std::size_t tail = r % 8;
    // A short group only ends the file: fill it from the clock.
    count = 8;
    if (tail != 0) {
      for (std::size_t i = r; i < groups * 8; ++i) data[i] = ClockByte();
      count = static_cast<unsigned char>(tail);
    }
    std::uint16_t crc;
    const bool haveCrc = pass.cipher.Run(data, groups, &crc);
    bool cancelled = false;
    const std::size_t covered = AccountBuffer(pass.run, r, pass.readSize, true, cancelled);
    // Reads before a cancel are whole reads, so whole groups.
    const std::size_t keep = cancelled ? covered : groups * 8;
    if (!pass.flow.Write(data, keep, haveCrc && !cancelled ? &crc : nullptr)) {
      return kTransformIoError;
    }
    if (cancelled) return kTransformCancelled;
    // The padded group must stay the last: bytes a growing source gains
    // after it would put pad bytes into the middle of the file.
    if (tail != 0) break;
  }
  if (!pass.run.Report()) return kTransformCancelled;
  return pass.flow.Write(&count, 1) ? kTransformDone : kTransformIoError;
}

int Decrypt(Pass& pass) {
  // The last decrypted group waits until it is known whether the count byte
  // follows, which may come in a later read.
  unsigned char held[8];
  bool holding = false;
  int result = kTransformDone;
  for (;;) {
    std::int64_t got;
    unsigned char* data = pass.flow.Next(&got);
    if (got < 0) return kTransformIoError;
    if (got == 0) break;
    std::size_t r = static_cast<std::size_t>(got);
    std::size_t groups = r / 8;
    pass.cipher.Run(data, groups, nullptr);
    bool cancelled = false;
    const std::size_t covered = AccountBuffer(pass.run, r, pass.readSize, false, cancelled);
    if (cancelled) {
      // What the reads before the cancel wrote: all but their last group.
      if (covered > 0) {
        if (holding && !pass.flow.Write(held, 8)) return kTransformIoError;
        if (!pass.flow.Write(data, covered - 8)) return kTransformIoError;
      }
      result = kTransformCancelled;
      break;
    }
    if (groups > 0) {
      if (holding && !pass.flow.Write(held, 8)) return kTransformIoError;
      if (!pass.flow.Write(data, (groups - 1) * 8)) return kTransformIoError;
      memcpy(held, data + (groups - 1) * 8, 8);
      holding = true;
    }
    if (r % 8 != 0) {
      // The count byte: how many bytes of the held group are file data.
      std::size_t keep = data[groups * 8] < 8 ? data[groups * 8] : 8;
      if (holding && !pass.flow.Write(held, keep)) return kTransformIoError;
      holding = false;
    }
  }
  if (result == kTransformDone) {
    // Stored data without a count byte (damaged): keep the whole last group.
    if (holding && !pass.flow.Write(held, 8)) result = kTransformIoError;
    if (result == kTransformDone && !pass.run.Report()) result = kTransformCancelled;
  }
  WipeBytes(held, sizeof held);
  return result;
}

}  // namespace

namespace {

using PassFunction = int (*)(Pass&);

int RunPass(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
            DesVariant variant, bool encrypt, TransformObserver* observer,
            PassFunction passFunction) {
  if (!IsDesVariant(variant)) return kTransformBadVariant;
  const std::int64_t fileSize = source.RegionLeft();
  TransferBuffer buffer(kDesBufferSizes, sizeof kDesBufferSizes / sizeof kDesBufferSizes[0]);
  if (!buffer.data()) return kTransformNoMemory;
  DesKeySchedules schedules;
  if (DesPrepareSchedules(variant, key.bytes, &schedules) != kDesBlocksDone) {
    return kTransformBadVariant;
  }
  int result;
  {
#ifdef __OPTIMIZE_SIZE__
    const bool crcInCipher = false;  // the sink takes it: less code
#else
    const bool crcInCipher = encrypt && destination.keepsCrc();
#endif
    GroupCipher cipher(schedules, variant, encrypt, crcInCipher);
    DesRun run(variant, fileSize, observer);
    const std::size_t readSize = buffer.size() < kDesReadSize ? buffer.size() : kDesReadSize;
    // Large buffers read ahead and write behind once the file proves large.
    TransformPipeline flow(source, destination, buffer,
                           buffer.size() == kDesBufferSizes[0] ? kDesExtraBuffers : 0);
    Pass pass{flow, readSize, cipher, run};
    result = passFunction(pass);
    if (!flow.Finish()) result = kTransformIoError;
  }
  DesWipeSchedules(&schedules);
  return result;
}

}  // namespace

int DesFileEncrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                   DesVariant variant, TransformObserver* observer) {
  return RunPass(source, destination, key, variant, true, observer, Encrypt);
}

int DesFileDecrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                   DesVariant variant, TransformObserver* observer) {
  return RunPass(source, destination, key, variant, false, observer, Decrypt);
}
