// kvx32's List and Decrypt engines on an archive from the input, kept in the
// scratch directory as IN.KX3 and decrypted there; each input as given and
// with its header sums and CRCs recomputed. Control byte: 1 members under
// their stored paths (setting CDR), else under their last component.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/key_material.h"
#include "fuzz/support/archive_image.h"
#include "fuzz/support/fuzz_scratch.h"
#include "fuzz/support/path_guard.h"
#include "fuzz/support/recycled_buffers.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/engines/archive_operation.h"
#include "kvx32/engines/silent_progress_sink.h"

namespace {

constexpr const char kPassword[] = "fuzz key for DES III 24 bytes";

void IgnoreError(const std::string&) {}

void RunOnce(const std::uint8_t* archive, std::size_t size, bool storedPaths) {
  FuzzScratch& scratch = FuzzScratch::Enter();
  const std::string path = scratch.WriteFile("IN.KX3", archive, size);
  FileTable table;
  for (const std::string& name : MemberNames(archive, size, 0)) table.entries.push_back({name, 0});
  {
    GuardedRun guard;
    Settings() = AppSettings{};
    Settings().CDR = storedPaths;
    Settings().PBO = false;
    Operation() = OperationState{};
    SilentProgressSink sink;
    std::vector<std::string> lines;
    ArchiveContext context{
        sink, [](CipherMethod method) { return PrepareKeyMaterial(kPassword, method); }};
    context.memberLines = &lines;
    RunArchiveOperation(ArchiveOperation::kList, path, table, context);
    RunArchiveOperation(ArchiveOperation::kDecrypt, path, table, context);
  }
  scratch.CheckAndClearWith([=] {
    std::set<std::string> allowed = MemberFileNames(archive, size, 0);
    allowed.insert("IN.KX3");
    return allowed;
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetErrorReporter(IgnoreError);
  RecycleTransferBuffers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool storedPaths = (data[0] & 1) != 0;
  RunOnce(data + 1, size - 1, storedPaths);
  const std::vector<std::uint8_t> fixed = WithSumsRecomputed(data + 1, size - 1, 0);
  if (!std::equal(fixed.begin(), fixed.end(), data + 1)) {
    RunOnce(fixed.data(), fixed.size(), storedPaths);
  }
  return 0;
}
