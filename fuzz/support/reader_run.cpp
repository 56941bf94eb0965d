#include "fuzz/support/reader_run.h"

#include <string>
#include <vector>

#include "fuzz/support/archive_image.h"
#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"
#include "fuzz/support/recycled_buffers.h"
#include "reader/archive_reader.h"

namespace {

// Key texts long enough for DES III, as typed and as hexadecimal digits.
constexpr const char kTextKey[] = "fuzz key for DES III 24 bytes";
// The 48 digits make 24 bytes.
constexpr const char kHexKey[] = "0123456789abcdefFEDCBA98765432100011223344556677";

void RunOnce(ReaderCommand command, const ReaderInput& input, const std::uint8_t* archive,
             std::size_t size, std::size_t start) {
  FuzzScratch& scratch = FuzzScratch::Enter();
  RecycleTransferBuffers();
  // The masks are upper-cased in place, so each run gets fresh copies.
  std::string first = "*.txt";
  std::string second = "d[a-m]*\\*";
  char* masks[] = {first.data(), second.data()};
  const int maskCount = input.masks ? 2 : 0;
  {
    // The block ends the guard before the scratch directory is cleared below.
    GuardedRun guard;
    FdFile file(MemoryFile(archive, size, start));
    if (!file.IsOpen()) FuzzFailure("cannot make the in-memory archive", "");
    if (command == ReaderCommand::kList) {
      int listed = 0;
      const Status status = ListMembers(file, "ARCHIVE.KX3", masks, maskCount, &listed);
      (void)status;
    } else {
      KeySource key;
      key.text = input.hexKey ? kHexKey : kTextKey;
      key.hex = input.hexKey;
      DecryptSettings settings{true, input.quiet};
      const Status status = DecryptArchive(file, key, settings, masks, maskCount);
      (void)status;
    }
    file.Release();  // the in-memory file serves the next run
  }
  // Start is 0 here because archive points at the first archive byte; only the in-memory file has
  // the bytes moved to start. The names are worked out only if something was left.
  scratch.CheckAndClearWith([=] { return MemberFileNames(archive, size, 0); });
}

}  // namespace

ReaderInput SplitReaderInput(const std::uint8_t* data, std::size_t size) {
  ReaderInput input;
  if (size == 0) return input;
  // The low three bits are independent switches: 5 turns on masks and quiet but not the
  // hexadecimal key. The archive is not copied, so data must outlive the result.
  input.masks = (data[0] & 1) != 0;
  input.hexKey = (data[0] & 2) != 0;
  input.quiet = (data[0] & 4) != 0;
  input.archive = data + 1;
  input.size = size - 1;
  return input;
}

void RunReader(std::initializer_list<ReaderCommand> commands, const ReaderInput& input,
               std::size_t start) {
  for (ReaderCommand command : commands) RunOnce(command, input, input.archive, input.size, start);
  const std::vector<std::uint8_t> fixed = WithSumsRecomputed(input.archive, input.size, 0);
  // If the repair changed nothing, a second pass would only repeat the first.
  if (!std::equal(fixed.begin(), fixed.end(), input.archive)) {
    for (ReaderCommand command : commands) {
      RunOnce(command, input, fixed.data(), fixed.size(), start);
    }
  }
}
