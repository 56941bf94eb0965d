#pragma once

#include <stdint.h>

// The SFX-writer library: writes the self-decrypting stub in front of an
// archive that the caller is writing.
#ifdef __cplusplus
extern "C" {
#endif

// Writes the stub's bytes at the file's current position in one write, raw,
// and leaves the file open behind them. Returns the number of bytes written:
// the stub's full length on success, -1 when the write fails, or fewer bytes
// when the disk fills.
int32_t SFXFILE(int fd);

// Library exit routine; nothing to release. Returns 1 (success).
int WEP(int exitType);

#ifdef __cplusplus
}
#endif
