// Many blocks at once, in place, electronic codebook: each 8-byte block of
// data is transformed alone with the schedules the set-key calls filled.
// variant 1, 2, 3 selects single, double or triple DES; any other value
// leaves the data untouched.
#ifndef TRICIPH_DES_BLOCKS_H
#define TRICIPH_DES_BLOCKS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void DesEncryptBlocks(int variant, unsigned char* data, size_t blockCount);
void DesDecryptBlocks(int variant, unsigned char* data, size_t blockCount);

#ifdef __cplusplus
}
#endif

#endif
