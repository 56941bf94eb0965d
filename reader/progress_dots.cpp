#include "reader/progress_dots.h"

#include <stdio.h>

#include "platform/console/console.h"

void ProgressDots::OnBufferRead() {
  fflush(stdout);
  ScreenWriteChar('.');
}
