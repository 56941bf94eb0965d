// kvx32's engines without their windows, for the fault campaign and the
// tests that interrupt a run:
//   kvx32-engine-driver [-hold PHASE] e|m OUTPUT PASSWORD FILE...   encrypt, merge
//   kvx32-engine-driver [-hold PHASE] d ARCHIVE PASSWORD            decrypt every member
//   kvx32-engine-driver [-hold PHASE] w FILE...                     wipe
// e writes a new archive (replacing OUTPUT), m merges into the existing one,
// with DES I and files named relative to the current directory; d decrypts
// into the current directory under the stored paths and replaces existing
// files; w wipes the files without asking. Errors the engines report are
// written to the error stream. Exit status 0 when the operation ran to its
// end without an error, 1 otherwise. With -hold the run stops when the
// engine enters PHASE (its status text, "Mischen" for instance): it writes
// "held at PHASE" to standard output and waits for a signal: SIGUSR1 lets
// it go on (held no more), any other ends it.
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>

#include "core/key_material.h"
#include "kvx32/base/output_file.h"
#include "kvx32/base/report_error.h"
#include "kvx32/base/temp_drive.h"
#include "kvx32/base/user_questions.h"
#include "kvx32/engines/archive_operation.h"
#include "kvx32/engines/decrypt_engine.h"
#include "kvx32/engines/encrypt_engine.h"
#include "kvx32/engines/list_engine.h"
#include "kvx32/engines/silent_progress_sink.h"
#include "kvx32/engines/wipe_engine.h"

namespace {

bool gErrors = false;
const char* gHoldPhase = nullptr;
volatile sig_atomic_t gGoOn = 0;

void OnGoOn(int) { gGoOn = 1; }

void PrintError(const std::string& text) {
  fprintf(stderr, "%s\n", text.c_str());
  gErrors = true;
}

// A status window that shows nothing; a signal's cancel and the engine's
// errors are kept for the exit status.
class QuietSink : public SilentProgressSink {
 public:
  void SetPhase(std::string_view phase) override {
    if (!gHoldPhase || phase != gHoldPhase) return;
    sigset_t goOn, waiting;
    sigemptyset(&goOn);
    sigaddset(&goOn, SIGUSR1);
    sigprocmask(SIG_BLOCK, &goOn, &waiting);
    signal(SIGUSR1, OnGoOn);
    printf("held at %s\n", gHoldPhase);
    fflush(stdout);
    sigdelset(&waiting, SIGUSR1);
    while (!gGoOn) sigsuspend(&waiting);
    gHoldPhase = nullptr;
  }
  bool CancelRequested() const override { return cancelled_; }
  void SetCancelRequested(bool requested) override { cancelled_ = requested; }
  void SetErrorsOccurred(bool occurred) override { gErrors = gErrors || occurred; }

 private:
  bool cancelled_ = false;
};

// Every question answered yes.
class YesToAll : public OverwritePrompt, public UserQuestions {
 public:
  bool ShowSkipped(int) override { return true; }
  int AskOverwrite(const std::string&) override { return 0; }
  void Inform(std::string_view text) override { PrintError(std::string(text)); }
  int Warn(std::string_view) override { return kWarningYes; }
  int Ask(std::string_view) override { return kQuestionAll; }
};

// Free bytes of the file system the output goes to.
std::int64_t FreeBytesFor(const std::string& output) {
  const std::size_t slash = output.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : output.substr(0, slash + 1);
  struct statvfs fs {};
  if (statvfs(dir.c_str(), &fs) != 0) return 0;
  return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

std::int64_t SizeOf(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 ? st.st_size : 0;
}

// The request of an operation, every method's key made from password.
OperationRequest Request(OperationKind kind, const std::string& password) {
  OperationRequest request;
  request.kind = kind;
  request.method = CipherMethod::kDes1;
  for (int number = 0; number < 4; ++number) {
    request.keys[number] = PrepareKeyMaterial(password.c_str(), static_cast<CipherMethod>(number));
  }
  return request;
}

int Encrypt(bool merge, const std::string& output, const std::string& password, int count,
            char** files) {
  OperationRequest request = Request(OperationKind::kEncrypt, password);
  request.archivePath = output;
  request.append = merge;
  std::int64_t total = 0;
  for (int i = 0; i < count; ++i) {
    request.files.entries.push_back({files[i], SizeOf(files[i])});
    total += request.files.entries.back().size;
  }
  ChooseTempDrive(request.tempDrive, total);
  request.outputDriveFree = FreeBytesFor(output);
  QuietSink sink;
  return EncryptToArchive(request, sink);
}

// Every member, as the List operation names them (behind the line's tab).
int Decrypt(const std::string& archive, const std::string& password) {
  QuietSink sink;
  YesToAll yes;
  std::vector<std::string> lines;
  const int listed = ListArchive(archive, lines);
  if (listed != kOperationDone) return listed;
  OperationRequest request = Request(OperationKind::kDecrypt, password);
  request.archivePath = archive;
  for (const std::string& line : lines) {
    request.files.entries.push_back({line.substr(line.rfind('\t') + 1), 0});
  }
  request.createDirectories = true;
  request.askBeforeOverwrite = true;
  return DecryptArchive(request, sink, &yes);
}

int Wipe(int count, char** files) {
  OperationRequest request = Request(OperationKind::kWipe, "");
  for (int i = 0; i < count; ++i) request.files.entries.push_back({files[i], SizeOf(files[i])});
  QuietSink sink;
  YesToAll yes;
  return WipeEngine(request, sink, yes) ? kOperationCancelled : kOperationDone;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && strcmp(argv[1], "-hold") == 0) {
    gHoldPhase = argv[2];
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
  }
  const char command = argc > 1 ? argv[1][0] : 0;
  const int least = command == 'w' ? 3 : command == 'd' ? 4 : 5;
  if (argc < least || std::string("emdw").find(command) == std::string::npos) {
    fprintf(stderr,
            "usage: %s [-hold PHASE] e|m OUTPUT PASSWORD FILE... | d ARCHIVE PASSWORD | "
            "w FILE...\n",
            argv[0]);
    return 2;
  }
  SetErrorReporter(PrintError);
  int result = kOperationDone;
  if (command == 'e' || command == 'm') {
    result = Encrypt(command == 'm', argv[2], argv[3], argc - 4, argv + 4);
  } else if (command == 'd') {
    result = Decrypt(argv[2], argv[3]);
  } else {
    result = Wipe(argc - 2, argv + 2);
  }
  if (result != kOperationDone) fprintf(stderr, "the operation ended with result %d\n", result);
  return result == kOperationDone && !gErrors ? 0 : 1;
}
