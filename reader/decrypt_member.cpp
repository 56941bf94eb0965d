#include "reader/decrypt_member.h"

#include <fcntl.h>
#include <stdio.h>
#include <string.h>

#include "base/visible_name.h"
#include "core/extract_member.h"
#include "core/key_material.h"
#include "platform/console/console.h"
#include "platform/fs/dos_names.h"
#include "platform/fs/dos_time.h"
#include "platform/fs/file_ops.h"
#include "platform/fs/output_tree.h"
#include "platform/fs/pending_file.h"
#include "reader/progress_dots.h"
#include "reader/run_temporary.h"

namespace {

// The names of one member's output, and the directory it goes in.
struct OutputName {
  char shown[VisibleCapacity(kMaxMemberName)];  // as stored, shown visibly
  char disk[kMaxMemberName + 1];  // under the DOS name rules, with "/" between directories
  OutputDirectory directory;      // walked and made; the file is directory.name() in it
  bool exists;                    // a file of that name is there
};

// Name check. Names from the archive are outside input: nothing is written
// outside the current directory, a name must end in a file name, and the
// archive being read is never written over, asked or not.
bool CheckName(const EntryHeader& header, const FdFile& archive, OutputName& name) {
  const auto stored = header.memberName();
  const size_t length = stored.size() < kMaxMemberName ? stored.size() : kMaxMemberName;
  VisibleName(stored.data(), length, name.shown, sizeof name.shown);
  if (IsUnsafeMemberName(stored.data(), stored.size())) return false;
  char path[kMaxMemberName + 1];
  memcpy(path, stored.data(), length);
  path[length] = '\0';
  BackslashesToSlashes(path);
  if (path[length - 1] == '/') return false;
  if (DiskName(path, name.disk, sizeof name.disk) == nullptr) return false;
  // The directories a file that exists has already; others are made.
  if (name.directory.Open(name.disk, true) != OutputDirectory::kOpened) return false;
  const int at = name.directory.fd();
  name.exists = KindOfAt(at, name.directory.name()) != EntryKind::kNone;
  // What creating over it would refuse (a directory, a link, a read-only
  // file), and the archive itself, are refused before any question.
  return !name.exists || IsWritableFileAt(at, name.directory.name(), archive.fd());
}

// Overwrite question for an existing output: whether to go on. "All" sets
// force for the rest of the run.
bool ConfirmOverwrite(const OutputName& name, DecryptSettings& settings) {
  if (settings.force || !name.exists) return true;
  printf("\n%s: Warning! %s already exists.  Overwrite (Yes/No/All)?",
         CurrentMessageStyle().warningPrefix, name.shown);
  fflush(stdout);
  const int answer = ReadKey();
  printf(" %c", answer < 0 ? ' ' : answer);
  if (answer == 'A' || answer == 'a') settings.force = true;
  return answer == 'A' || answer == 'a' || answer == 'Y' || answer == 'y';
}

// The file that takes the decrypted contents, created beside the output, or
// no file when it cannot be created.
FdFile OpenMemberOutput(OutputName& name, PendingFile& pending) {
  return CreateRunTemporary(pending, name.directory.fd(), "", 0600);
}

// Install: the decrypted file gets the member's time and the permission
// bits (as root also the owner) of the file it replaces (else the default),
// reaches the disk and takes the output name, all in the output's directory
// as walked. The stub reports a file it cannot rename and goes on.
Status InstallMember(FdFile& plain, PendingFile& pending, const OutputName& name,
                     const EntryHeader& header, DecryptSettings& settings) {
  const bool stub = CurrentMessageStyle().stub;
  if (!SetFileTimeFd(plain.fd(), header.fileTime())) {
    ErrorMessage(stub ? "Can't set filetime\n" : "Can't set filetime");
  }
  const int at = name.directory.fd();
  if (!AdoptReplacedFile(plain.fd(), at, name.directory.name(), ModeLessUmask(0666))) {
    return Status::Failed("%s", CantWriteText());
  }
  // Named once complete and on the disk; closing after that loses nothing.
  if (pending.CommitReplacing(plain.fd(), name.directory.name()) != 0) {
    if (!stub) return Status::Failed("Can't rename !");
    ErrorMessage("Can't rename !\n");
    ++settings.skipped;
  }
  return {};
}

void CantCreate(const char* shown, DecryptSettings& settings) {
  printf("\nCan't create %s . Not decrypted ...", shown);
  ++settings.skipped;
}

// The command-line tool's and the stub's way through a member: questions on
// the console, temporaries of the run, every failure but a file that cannot
// be created or a method unknown ends the run.
class ConsoleExtract {
 public:
  static constexpr bool kSkipExtensionChain = false;

  ConsoleExtract(const FdFile& archive, const EnteredKey& key, DecryptSettings& settings)
      : archive_(archive), key_(key), settings_(settings) {}

  bool Prepare(const EntryHeader& header) {
    if (!CheckName(header, archive_, name_)) {
      CantCreate(name_.shown, settings_);
      return false;
    }
    return ConfirmOverwrite(name_, settings_);
  }
  KeyMaterial KeyFor(CipherMethod method) {
    method_ = method;
    return PrepareKeyMaterial(key_.bytes, key_.length, method);
  }
  FdFile CreateOutput() { return OpenMemberOutput(name_, pending_); }
  void OnStoredDataRead(CipherMethod) {}
  void OnDecrypting() {
    if (!settings_.quiet) printf("\nDecrypting %s  ", name_.shown);
    fflush(stdout);
  }
  TransformObserver* Observer() { return settings_.quiet ? nullptr : &dots_; }
  bool Install(FdFile& plain, const EntryHeader& header) {
    failure_ = InstallMember(plain, pending_, name_, header, settings_);
    return failure_.ok();
  }
  bool OnFailure(ExtractFailure failure) {
    switch (failure) {
      case ExtractFailure::kUnknownMethod:
        ErrorMessage("Unknown method !\n");
        ++settings_.skipped;
        return true;
      case ExtractFailure::kCannotCreate:
        CantCreate(name_.shown, settings_);
        return true;
      case ExtractFailure::kReadFailed:
        failure_ = Status::Failed("Can't read");
        return false;
      case ExtractFailure::kCrcError:
        failure_ = Status::Failed("CRC error");
        return false;
      case ExtractFailure::kEmptyKey:
        failure_ = Status::Failed(kEmptySRotorKey);
        return false;
    }
    return false;
  }
  bool OnTransformFailed(int result, bool, int error) {
    failure_ = TransformFailure(method_, result, error);
    return false;
  }

  const Status& failure() const { return failure_; }

 private:
  const FdFile& archive_;
  const EnteredKey& key_;
  DecryptSettings& settings_;
  OutputName name_;
  PendingFile pending_;
  CipherMethod method_ = CipherMethod::kSRotor;
  ProgressDots dots_;
  Status failure_;
};

}  // namespace

Status DecryptMember(FdFile& archive, const EntryHeader& header, const EnteredKey& key,
                     DecryptSettings& settings) {
  ConsoleExtract extract(archive, key, settings);
  if (ExtractMember(archive, header, extract)) return {};
  return extract.failure();
}
