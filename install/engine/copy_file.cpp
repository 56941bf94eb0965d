#include "install/engine/copy_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "install/engine/dos_errors.h"
#include "platform/fs/pending_file.h"

namespace {

constexpr unsigned char kGzipMagic0 = 0x1f;
constexpr unsigned char kGzipMagic1 = 0x8b;
constexpr unsigned char kDeflate = 8;
constexpr unsigned char kFlagExtra = 0x04;
constexpr unsigned char kFlagName = 0x08;
constexpr std::size_t kNameMax = NAME_MAX;
constexpr std::size_t kBufferSize = 64 * 1024;

// A file descriptor closed when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Gives up ownership, so the destructor no longer closes the descriptor. InstallFile needs this
  // for handing the source to zlib and for closing the output itself to see the result.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// A recorded name is appended to the target directory, so one holding "/" or equal to ".." would
// lead out of it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.size() <= kNameMax && name != "." && name != ".." &&
         name.find('/') == std::string::npos;
}

// Whether the file is gzip, and the name its header records if it does.
struct GzipHeader {
  bool compressed = false;
  std::optional<std::string> name;
};

GzipHeader ReadGzipHeader(const std::filesystem::path& source) {
  GzipHeader header;
  Fd fd(open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return header;
  // The fixed part, an optional extra field, then the name: enough bytes for
  // the largest extra field and a name of the longest the system allows.
  std::vector<unsigned char> bytes(10 + 2 + 65535 + kNameMax + 1);
  const ssize_t got = pread(fd.get(), bytes.data(), bytes.size(), 0);
  if (got < 10) return header;
  const auto size = static_cast<std::size_t>(got);
  if (bytes[0] != kGzipMagic0 || bytes[1] != kGzipMagic1 || bytes[2] != kDeflate) return header;
  header.compressed = true;
  const unsigned char flags = bytes[3];
  std::size_t at = 10;
  if (flags & kFlagExtra) {
    if (at + 2 > size) return header;
    // The length is stored low byte first: bytes 5 and 1 give 261, which moves the offset from 10
    // to 273. The offset may now lie past the bytes read; the tests of at below catch that.
    at += 2 + (bytes[at] | (static_cast<std::size_t>(bytes[at + 1]) << 8));
  }
  if (!(flags & kFlagName)) return header;
  std::string name;
  for (; at < size && bytes[at] != 0; ++at) name += static_cast<char>(bytes[at]);
  // Stopping before size proves that the closing NUL was found, so a name cut off by the end of
  // the file is not used.
  if (at < size && IsPlainName(name)) header.name = std::move(name);
  return header;
}

std::string OwnNameLessGz(const std::filesystem::path& source) {
  std::string own = source.filename().string();
  // "A.TXT.gz" becomes "A.TXT"; the length test keeps a bare ".gz" from becoming an empty name.
  if (own.size() > 3 && own.ends_with(".gz")) own.resize(own.size() - 3);
  return own;
}

// One write may take fewer bytes than asked, hence the loop. On failure errno is left as write set
// it, for FailureOfWrite.
bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// Reads errno, so it must run straight after the failed call, before another call can change it.
int FailureOfWrite() {
  return errno == ENOSPC || errno == EDQUOT ? kDosWriteFault : kDosGeneralFailure;
}

// Copies the source's bytes, expanded when they are gzip, into out.
int Transfer(int sourceFd, int out) {
  // zlib reads a file that is not gzip as it is.
  gzFile in = gzdopen(sourceFd, "rb");
  // Without a gzFile nobody else owns the descriptor, so it is closed here; otherwise gzclose_r
  // closes it.
  if (in == nullptr) {
    close(sourceFd);
    return kDosGeneralFailure;
  }
  gzbuffer(in, kBufferSize);
  std::vector<unsigned char> buffer(kBufferSize);
  int result = 0;
  for (;;) {
    const int got = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0) {
      result = kDosGeneralFailure;
      break;
    }
    if (got == 0) break;
    if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(got))) {
      result = FailureOfWrite();
      break;
    }
  }
  // A gzip stream that ends too early shows up in this result, not necessarily as a failed read.
  // An earlier error is kept.
  if (gzclose_r(in) != Z_OK && result == 0) result = kDosGeneralFailure;
  return result;
}

}  // namespace

std::string ExpandedName(const std::filesystem::path& source) {
  const GzipHeader header = ReadGzipHeader(source);
  if (!header.compressed) return source.filename().string();
  return header.name.value_or(OwnNameLessGz(source));
}

int InstallFileAt(const std::filesystem::path& source, int directoryFd,
                  const std::filesystem::path& directory) {
  const std::string own = source.filename().string();
  struct stat info {};
  if (own.empty() || own[0] == '.' || stat(source.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
    return kDosFileNotFound;
  Fd in(open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return errno == ENOENT ? kDosFileNotFound : kDosGeneralFailure;
  const std::string name = ExpandedName(source);

  // Unnamed where the file system allows, else under a marked name that goes
  // unless it takes the file's name.
  PendingFile pending;
  Fd out(pending.CreateAt(directoryFd, directory.c_str(), ".kvx-install-", info.st_mode & 0777));
  if (out.get() < 0) return FailureOfWrite();
  if (const int result = Transfer(in.release(), out.get()); result != 0) return result;
  if (const int error = pending.CommitReplacing(out.get(), name.c_str()); error != 0) {
    errno = error;
    return error == EIO || error == ENOSPC || error == EDQUOT ? FailureOfWrite()
                                                              : kDosGeneralFailure;
  }
  if (close(out.release()) != 0) return FailureOfWrite();
  return 0;
}

int InstallFile(const std::filesystem::path& source, const std::filesystem::path& directory) {
  Fd at(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (at.get() < 0) return FailureOfWrite();
  return InstallFileAt(source, at.get(), directory);
}
