// kvx32's encryption engine without its windows, for the fault campaign:
//   kvx32-encrypt-driver e|m OUTPUT PASSWORD FILE...
// e writes a new archive (replacing OUTPUT), m merges into the existing one;
// DES I, files named relative to the current directory. Errors the engine
// reports are written to the error stream. Exit status 0 when the operation
// ran to its end without an error, 1 otherwise.
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <string>

#include "core/key_material.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/temp_drive.h"
#include "kvx32/engines/archive_operation.h"

namespace {

bool gErrors = false;

void PrintError(const std::string& text) {
  fprintf(stderr, "%s\n", text.c_str());
  gErrors = true;
}

// A status window that shows nothing and is never cancelled.
class QuietSink : public ProgressSink {
 public:
  bool Report(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {
    return cancelled_;
  }
  void Pump() override {}
  void SetPhase(std::string_view) override {}
  void SetCurrentFile(std::string_view) override {}
  void SetFilesToProcess(unsigned) override {}
  void ShowMethod(CipherMethod) override {}
  void StartFile() override {}
  bool CancelRequested() const override { return cancelled_; }
  void SetCancelRequested(bool requested) override { cancelled_ = requested; }
  void SetErrorsOccurred(bool occurred) override { gErrors = gErrors || occurred; }
  void Suspend() override {}
  void Resume() override {}

 private:
  bool cancelled_ = false;
};

// Free bytes of the file system the output goes to.
std::int64_t FreeBytesFor(const std::string& output) {
  const std::size_t slash = output.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : output.substr(0, slash + 1);
  struct statvfs fs {};
  if (statvfs(dir.c_str(), &fs) != 0) return 0;
  return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argv[1][0] != 'e' && argv[1][0] != 'm')) {
    fprintf(stderr, "usage: %s e|m OUTPUT PASSWORD FILE...\n", argv[0]);
    return 2;
  }
  SetErrorReporter(PrintError);
  const std::string output = argv[2];
  const std::string password = argv[3];
  Settings() = AppSettings{};
  Settings().SFX = false;
  Operation() = OperationState{};
  Operation().currentMethod = CipherMethod::kDes1;
  Operation().appendMode = argv[1][0] == 'm';
  FileTable table;
  std::int64_t total = 0;
  for (int i = 4; i < argc; ++i) {
    struct stat st {};
    const std::int64_t size = stat(argv[i], &st) == 0 ? st.st_size : 0;
    table.entries.push_back({argv[i], size});
    total += size;
  }
  ChooseTempDrive(TempDrive(), total);
  OutputDriveFreeBytes() = FreeBytesFor(output);
  QuietSink sink;
  ArchiveContext context{sink, [&password](CipherMethod method) {
                           return PrepareKeyMaterial(password.c_str(), method);
                         }};
  const int result = RunArchiveOperation(ArchiveOperation::kEncrypt, output, table, context);
  if (result != kOperationDone) fprintf(stderr, "the operation ended with result %d\n", result);
  return result == kOperationDone && !gErrors ? 0 : 1;
}
