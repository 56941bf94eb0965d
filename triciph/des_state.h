// The module state of the block service: the schedules of K1, K2 and K3 as
// the set-key operations left them, for the nine single-block operations;
// one thread only. The many-blocks path takes schedules of its caller's own.
#ifndef TRICIPH_DES_STATE_H
#define TRICIPH_DES_STATE_H

#include "triciph/des_schedule.h"

namespace triciph {

extern DesSchedule gKeySchedules[3];

}  // namespace triciph

#endif
