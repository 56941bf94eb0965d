// The self-decrypting stub's list and decrypt commands on an archive from the
// input, placed behind the stub's bytes as in a self-decrypting file, with the
// stub's messages and its going on after "Can't remove" and "Can't rename".
#include <cstddef>
#include <cstdint>

#include "core/sfx_layout.h"
#include "fuzz/support/reader_run.h"
#include "reader/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const bool styled = [] {
    MessageStyle style;
    style.stub = true;
    style.warningPrefix = "KSFX";
    style.tempPrefix = "KSFX";
    SetMessageStyle(style);
    return true;
  }();
  (void)styled;
  RunReader({ReaderCommand::kList, ReaderCommand::kDecrypt}, SplitReaderInput(data, size),
            kSfxArchiveOffset);
  return 0;
}
