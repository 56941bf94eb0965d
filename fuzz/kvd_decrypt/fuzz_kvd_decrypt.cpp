// kvd's decrypt command (d) on an archive from the input, decrypting into
// the scratch directory.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/reader_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  RunReader({ReaderCommand::kDecrypt}, SplitReaderInput(data, size), 0);
  return 0;
}
