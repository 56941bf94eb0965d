#pragma once
#include "core/cipher_method.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/transform_io.h"
#include "core/transform_progress.h"
#include "triciph/des_variant.h"

// The transform reads 16384 bytes at a time as far as anyone can tell: dots
// and progress reports follow that size whatever buffer it works with.
inline constexpr std::size_t kDesReadSize = 16384;
// Buffer sizes tried in turn: a large one, read and processed (on several
// threads) at once, then 16384, 8192 and 4096 bytes read at a time. Result
// kTransformNoMemory when none can be had.
inline constexpr std::size_t kDesBufferSizes[] = {4u << 20, kDesReadSize, 8192, 4096};
// With the large buffer, a file larger than it is read ahead and written
// behind through this many more buffers of its size (see TransformPipeline).
inline constexpr int kDesExtraBuffers = 3;

// Encrypts source into DES stored data (8-byte groups, electronic codebook,
// the last group padded with clock bytes, then one count byte 1..8), or
// decrypts such stored data back, from the source's start to its end.
// observer may be nullptr; its reports give the region's length as the
// file's size (0 for a source read to the file's end). The transform behaves as if it read
// kDesReadSize bytes at a time (or the smaller buffer's size): the observer
// hears OnBufferRead once for each such read that returned bytes, and Report
// at the variant's interval (8192, 4096 or 2048 buffer bytes) and after the
// last read; a cancel leaves what those reads before it would have written.
// Returns kTransformDone, kTransformIoError, kTransformCancelled,
// kTransformNoMemory or kTransformBadVariant.
int DesFileEncrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                   DesVariant variant, TransformObserver* observer = nullptr);
int DesFileDecrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                   DesVariant variant, TransformObserver* observer = nullptr);
// Either of the two; inline, so that a program that only decrypts (the
// self-decrypting stub) carries no encryption.
[[gnu::always_inline]] inline int DesFileTransform(TransformSource& source,
                                                   TransformSink& destination,
                                                   const KeyMaterial& key, DesVariant variant,
                                                   CipherDirection direction,
                                                   TransformObserver* observer = nullptr) {
  return direction == CipherDirection::kEncrypt
             ? DesFileEncrypt(source, destination, key, variant, observer)
             : DesFileDecrypt(source, destination, key, variant, observer);
}
// The same from a file's position to its end, to a file at its position.
[[gnu::always_inline]] inline int DesFileTransform(FdFile& source, FdFile& destination,
                                                   const KeyMaterial& key, DesVariant variant,
                                                   CipherDirection direction,
                                                   TransformObserver* observer = nullptr) {
  TransformSource from(source);
  TransformSink to(destination);
  return DesFileTransform(from, to, key, variant, direction, observer);
}
