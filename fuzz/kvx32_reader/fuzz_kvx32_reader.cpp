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
#include "kvx32/base/report_error.h"
#include "kvx32/engines/decrypt_engine.h"
#include "kvx32/engines/list_engine.h"
#include "kvx32/engines/silent_progress_sink.h"

namespace {

constexpr const char kPassword[] = "fuzz key for DES III 24 bytes";

void IgnoreError(const std::string&) {}

void RunOnce(const std::uint8_t* archive, std::size_t size, bool storedPaths) {
  FuzzScratch& scratch = FuzzScratch::Enter();
  const std::string path = scratch.WriteFile("IN.KX3", archive, size);
  OperationRequest request;
  request.kind = OperationKind::kDecrypt;
  request.archivePath = path;
  for (const std::string& name : MemberNames(archive, size, 0)) {
    request.files.entries.push_back({name, 0});
  }
  for (int number = 0; number < 4; ++number) {
    request.keys[number] = PrepareKeyMaterial(kPassword, static_cast<CipherMethod>(number));
  }
  request.createDirectories = storedPaths;
  {
    GuardedRun guard;
    SilentProgressSink sink;
    std::vector<std::string> lines;
    ListArchive(path, lines);
    DecryptArchive(request, sink, nullptr);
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
