// The nine operations of the block service.
#include "triciph/triciph.h"

#include "triciph/des_export.h"
#include "triciph/des_state.h"
#include "triciph/des_transform.h"

namespace triciph {

// Entry n belongs to stage n for all three strengths, so they share entry 0. DesSetKey1 after
// DesSetKey3 replaces that entry alone, and the other two keep the earlier key.
DesSchedule gKeySchedules[3];

}  // namespace triciph

using triciph::BuildDesSchedule;
using triciph::DesTransform;
using triciph::gKeySchedules;

TRICIPH_EXPORT void DesSetKey1(const unsigned char key[8]) {
  BuildDesSchedule(key, gKeySchedules[0]);
}

TRICIPH_EXPORT void DesSetKey2(const unsigned char key[16]) {
  BuildDesSchedule(key, gKeySchedules[0]);
  BuildDesSchedule(key + 8, gKeySchedules[1]);
}

TRICIPH_EXPORT void DesSetKey3(const unsigned char key[24]) {
  BuildDesSchedule(key, gKeySchedules[0]);
  BuildDesSchedule(key + 8, gKeySchedules[1]);
  BuildDesSchedule(key + 16, gKeySchedules[2]);
}

TRICIPH_EXPORT void DesEncrypt1(const unsigned char in[8], unsigned char out[8]) {
  DesTransform<1, false, 1>(gKeySchedules, in, out);
}

// Reads entries 0 and 1, so DesSetKey2 or DesSetKey3 must have run first.
TRICIPH_EXPORT void DesEncrypt2(const unsigned char in[8], unsigned char out[8]) {
  DesTransform<2, false, 1>(gKeySchedules, in, out);
}

TRICIPH_EXPORT void DesEncrypt3(const unsigned char in[8], unsigned char out[8]) {
  DesTransform<3, false, 1>(gKeySchedules, in, out);
}

TRICIPH_EXPORT void DesDecrypt1(const unsigned char in[8], unsigned char out[8]) {
  DesTransform<1, true, 1>(gKeySchedules, in, out);
}

TRICIPH_EXPORT void DesDecrypt2(const unsigned char in[8], unsigned char out[8]) {
  DesTransform<2, true, 1>(gKeySchedules, in, out);
}

// Uses the entries in the order 2, 1, 0, and within each one the round keys from words 30 and 31
// down to words 0 and 1, so the schedules built for encryption serve here unchanged.
TRICIPH_EXPORT void DesDecrypt3(const unsigned char in[8], unsigned char out[8]) {
  DesTransform<3, true, 1>(gKeySchedules, in, out);
}
