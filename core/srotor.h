#pragma once
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/transform_io.h"
#include "core/transform_progress.h"

// The S-Rotor stream cipher. Stored data: the file length N (32-bit
// little-endian), then ceil(N/128) blocks of 128 bytes.

// False when the key's first byte is zero: the rotor would have no bytes and
// the cipher cannot run. Callers refuse such a key before starting.
bool SRotorKeyUsable(const KeyMaterial& key);

// Encrypts source: the length it has left when the transform starts, then
// exactly that many bytes. Results:
// kTransformDone, kTransformIoError, kTransformCancelled, kTransformBadKey
// (empty key), kTransformTooLarge (the length does not fit 32 bits),
// kTransformNoMemory (not even a small transfer buffer could be had).
// Reports progress after every 17th block and once at the end; the file's
// size in the reports is the length measured (decryption: the region's, 0
// for a source read to the file's end).
int SRotorEncrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                  TransformObserver* observer = nullptr);
// From the file's position to its end, to a file at its position.
int SRotorEncrypt(FdFile& source, FdFile& destination, const KeyMaterial& key,
                  TransformObserver* observer = nullptr);
// Decrypts stored data back into the file's N bytes. Results as above; a
// source too short to hold the length is kTransformIoError.
int SRotorDecrypt(TransformSource& source, TransformSink& destination, const KeyMaterial& key,
                  TransformObserver* observer = nullptr);
int SRotorDecrypt(FdFile& source, FdFile& destination, const KeyMaterial& key,
                  TransformObserver* observer = nullptr);
