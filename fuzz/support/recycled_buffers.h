#pragma once

// Makes the transforms' transfer buffers (taken and given back for every
// member; requests above 64 KiB are declined, so that the transforms fall
// back to their smaller sizes) come from blocks the process keeps, instead of
// fresh sanitizer-allocator memory each time: that costs a mapping, page
// faults and poisoning megabytes of shadow per member, most of a small
// archive's run. A kept block is poisoned while nobody holds it, so a use
// after release still aborts (as a use after poison); its ends are the
// redzones of the heap block it lies in, so an overflow does too.
void RecycleTransferBuffers();
