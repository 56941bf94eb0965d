/*
 * Loads the built library at run time, fetches SFXFILE and WEP by name and checks what SFXFILE
 * writes to a descriptor the caller opened. The result is the number of bytes written, 31460 for
 * the whole stub, or -1 on failure; files, a full device and a small pipe bring out the different
 * outcomes. The bytes are compared with the stub program on disk, with the image in the header
 * and, where KVD_PROGRAM is defined, with the front of an archive made by kvd.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "sfxstub/stub_image.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

using SfxFileFn = int32_t (*)(int);
using WepFn = int (*)(int);

// The library as the desktop program loads it, by its exported names.
class KvxsfxLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the functions the library needs at once, so an unresolved one fails here
    // and not in the middle of a test.
    handle_ = dlopen(KVXSFX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    sfxFile_ = reinterpret_cast<SfxFileFn>(dlsym(handle_, "SFXFILE"));
    wep_ = reinterpret_cast<WepFn>(dlsym(handle_, "WEP"));
    ASSERT_NE(sfxFile_, nullptr);
    ASSERT_NE(wep_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when SetUp stopped at a failed assertion, so the handle may still be
    // null.
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
  SfxFileFn sfxFile_ = nullptr;
  WepFn wep_ = nullptr;
  ScratchDir dir_;
};

const std::string& BuiltStub() {
  static const std::string stub = ReadFile(SFXSTUB_PROGRAM);
  return stub;
}

TEST_F(KvxsfxLibrary, WritesTheBuiltStubAtTheCurrentPositionAndStaysBehindIt) {
  const std::string path = dir_ / "OUT.EXE";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  // Moves the position to 4, so the stub must start there and not at the file's beginning; "tail"
  // then lands at 31464.
  ASSERT_EQ(write(fd, "head", 4), 4);
  EXPECT_EQ(sfxFile_(fd), 31460);
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 4 + 31460);
  ASSERT_EQ(write(fd, "tail", 4), 4);
  close(fd);

  const std::string stub = BuiltStub();
  ASSERT_EQ(stub.size(), 31460u);
  EXPECT_EQ(ReadFile(path), "head" + stub + "tail");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kStubImage), sizeof(kStubImage)), stub);
}

TEST_F(KvxsfxLibrary, FailedWriteReturnsMinusOne) {
  const std::string path = dir_ / "RO";
  WriteFile(path, "x");
  const int readOnly = open(path.c_str(), O_RDONLY);
  ASSERT_GE(readOnly, 0);
  EXPECT_EQ(sfxFile_(readOnly), -1);
  close(readOnly);
  EXPECT_EQ(sfxFile_(-1), -1);
  // Writes to /dev/full fail for lack of space; where the device is absent this part is left out.
  const int full = open("/dev/full", O_WRONLY);
  if (full >= 0) {
    EXPECT_EQ(sfxFile_(full), -1);
    close(full);
  }
}

// A write that takes only part of the stub returns the count written, not
// success; nothing is retried behind it.
TEST_F(KvxsfxLibrary, ShortWriteReturnsTheBytesWritten) {
  int pipeFds[2];
  // Without O_NONBLOCK the write would wait for a reader, and the only reader is this same thread,
  // further down.
  ASSERT_EQ(pipe2(pipeFds, O_NONBLOCK), 0);
  // The kernel may round the size up and returns the real capacity, so the test works with room
  // instead of 4096. It has to stay below 31460, or the write would not be short.
  const int room = fcntl(pipeFds[1], F_SETPIPE_SZ, 4096);
  ASSERT_GE(room, 4096);
  ASSERT_LT(room, 31460);
  EXPECT_EQ(sfxFile_(pipeFds[1]), room);
  EXPECT_EQ(sfxFile_(pipeFds[1]), -1) << "the pipe is full";
  std::string got(static_cast<size_t>(room), '\0');
  EXPECT_EQ(read(pipeFds[0], got.data(), got.size()), room);
  EXPECT_EQ(got, BuiltStub().substr(0, static_cast<size_t>(room)));
  close(pipeFds[0]);
  close(pipeFds[1]);
}

TEST_F(KvxsfxLibrary, LibraryExitReportsSuccessAndNothingElseIsExported) {
  EXPECT_EQ(wep_(0), 1);
  EXPECT_EQ(dlsym(handle_, "kStubImage"), nullptr);
}

#ifdef KVD_PROGRAM
// kvd -s writes the same stub bytes first that SFXFILE writes.
TEST_F(KvxsfxLibrary, SameBytesAsKvdWritesInFrontOfItsArchive) {
  WriteFile(dir_ / "A.TXT", "some text\n");
  const RunResult r = RunProgram(
      KVD_PROGRAM, {"kvd", "e", "-s", "-q", "-k", "key", "OUT.EXE", "A.TXT"}, dir_.path());
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string sfx = ReadFile(dir_ / "OUT.EXE");
  // Strictly larger, because the archive follows the stub in the file.
  ASSERT_GT(sfx.size(), 31460u);

  const std::string path = dir_ / "LIB.EXE";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(sfxFile_(fd), 31460);
  close(fd);
  // Only the first 31460 bytes are compared, since the library writes the stub without an archive
  // behind it.
  EXPECT_EQ(ReadFile(path), sfx.substr(0, 31460));
}
#endif

}  // namespace
