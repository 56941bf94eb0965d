// The DES block service: set a key, then encrypt or decrypt 8-byte blocks
// with single, double or triple DES. Double and triple DES encrypt at every
// stage. The key schedules are module state kept between calls; these nine
// operations are not re-entrant. Block input and output may be the same
// bytes. The library exports thirteen operations (triciph.map): these nine,
// and the four of des_blocks.h (DesPrepareSchedules, DesWipeSchedules,
// DesEncryptBlocks, DesDecryptBlocks) that transform many blocks at once
// with key schedules of the caller's own.
#ifndef TRICIPH_TRICIPH_H
#define TRICIPH_TRICIPH_H

#ifdef __cplusplus
extern "C" {
#endif

void DesSetKey1(const unsigned char key[8]);
void DesSetKey2(const unsigned char key[16]);
void DesSetKey3(const unsigned char key[24]);
void DesEncrypt1(const unsigned char in[8], unsigned char out[8]);
void DesEncrypt2(const unsigned char in[8], unsigned char out[8]);
void DesEncrypt3(const unsigned char in[8], unsigned char out[8]);
void DesDecrypt1(const unsigned char in[8], unsigned char out[8]);
void DesDecrypt2(const unsigned char in[8], unsigned char out[8]);
void DesDecrypt3(const unsigned char in[8], unsigned char out[8]);

#ifdef __cplusplus
}
#endif

#endif
