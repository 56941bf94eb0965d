#pragma once
#include "core/cipher_method.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/transform_progress.h"

// Buffer sizes tried in turn; result kTransformNoMemory when none can be had.
inline constexpr std::size_t kDesBufferSizes[] = {16384, 8192, 4096};

// Encrypts source into DES stored data (8-byte groups, electronic codebook,
// the last group padded with clock bytes, then one count byte 1..8), or
// decrypts such stored data back, from the sources' current positions to
// their ends. variant is 1, 2 or 3 (single, double, triple DES). counters and
// observer may be nullptr; the observer hears OnBufferRead after every read
// that returned bytes, and Report at the variant's interval (8192, 4096 or
// 2048 buffer bytes) and after the last read. Returns kTransformDone,
// kTransformIoError, kTransformCancelled or kTransformNoMemory.
int DesFileTransform(FdFile& source, FdFile& destination, const KeyMaterial& key, int variant,
                     CipherDirection direction, TransformCounters* counters = nullptr,
                     TransformObserver* observer = nullptr);
