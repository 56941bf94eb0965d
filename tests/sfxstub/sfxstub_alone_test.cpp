// The self-decrypting program as a recipient without Kryvox gets it: a static
// program that needs no interpreter and no library, runs as the only file of
// a new root, lists and decrypts itself there.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

std::uint64_t Le(const std::string& b, size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

struct Segment {
  std::uint32_t type;
  std::uint64_t offset, size;
};

std::vector<Segment> Segments(const std::string& elf) {
  std::vector<Segment> segments;
  const std::uint64_t at = Le(elf, 0x20, 8), size = Le(elf, 0x36, 2), count = Le(elf, 0x38, 2);
  for (std::uint64_t i = 0; i < count; ++i) {
    const size_t ph = at + i * size;
    segments.push_back(
        {static_cast<std::uint32_t>(Le(elf, ph, 4)), Le(elf, ph + 8, 8), Le(elf, ph + 0x20, 8)});
  }
  return segments;
}

TEST(SfxAlone, TheStubNeedsNoInterpreterAndNoLibraryAndNamesItsOldestKernel) {
  const std::string elf = ReadFile(SFXSTUB_PROGRAM);
  ASSERT_EQ(elf.size(), 31460u);
  ASSERT_EQ(elf.substr(0, 4),
            "\x7f"
            "ELF");
  EXPECT_EQ(Le(elf, 0x10, 2), 2u) << "a program at fixed addresses, not a shared object";
  EXPECT_EQ(Le(elf, 0x12, 2), 62u) << "x86-64";
  bool abiNote = false, typeNote = false;
  for (const Segment& s : Segments(elf)) {
    EXPECT_NE(s.type, 3u) << "PT_INTERP: the program names an interpreter";
    EXPECT_NE(s.type, 2u) << "PT_DYNAMIC: the program has dynamic links (and needed libraries)";
    if (s.type != 4) continue;  // PT_NOTE
    for (std::uint64_t at = s.offset; at + 12 <= s.offset + s.size;) {
      const std::uint64_t name = Le(elf, at, 4), descriptor = Le(elf, at + 4, 4);
      const std::string owner = elf.substr(at + 12, name);
      const size_t body = at + 12 + ((name + 3) & ~3ull);
      if (owner == std::string("GNU\0", 4) && Le(elf, at + 8, 4) == 1) {
        abiNote = true;
        EXPECT_EQ(Le(elf, body, 4), 0u) << "Linux";
        EXPECT_EQ(Le(elf, body + 4, 4) * 10000 + Le(elf, body + 8, 4) * 100 + Le(elf, body + 12, 4),
                  30200u)
            << "the oldest kernel: 3.2.0";
      }
      if (owner == std::string("Kryvox\0", 7)) typeNote = body + 4 <= 2048;
      at = body + ((descriptor + 3) & ~3ull);
    }
  }
  EXPECT_TRUE(abiNote) << "no note naming the oldest kernel";
  EXPECT_TRUE(typeNote) << "no file-type note in the first 2048 bytes";
}

// The reason a new root cannot be had here, or "" when the calling process
// now runs in dir as its root: chroot for root, else as root of a new user
// and mount namespace.
std::string EnterRoot(const std::string& dir) {
  if (chroot(dir.c_str()) != 0) {
    if (errno != EPERM) return std::string("chroot: ") + strerror(errno);
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return std::string("chroot and unshare refused: ") + strerror(errno);
    }
    const std::pair<const char*, std::string> maps[] = {
        {"/proc/self/setgroups", "deny"},
        {"/proc/self/uid_map", "0 " + std::to_string(uid) + " 1"},
        {"/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"}};
    for (const auto& [file, text] : maps) {
      const int fd = open(file, O_WRONLY);
      if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return std::string("cannot map the user: ") + strerror(errno);
      }
      close(fd);
    }
    if (chroot(dir.c_str()) != 0) return std::string("chroot in a namespace: ") + strerror(errno);
  }
  if (chdir("/") != 0) return std::string("chdir: ") + strerror(errno);
  return "";
}

struct RootRun {
  std::string refused;  // why no new root could be had
  int status = -1;
  std::string output;  // standard output and error
};

// Runs args (args[0] a path inside root) in a child whose root is root,
// without a terminal and with nothing on standard input.
RootRun RunInNewRoot(const std::string& root, const std::vector<std::string>& args) {
  int output[2], reason[2];
  RootRun run;
  if (pipe(output) != 0 || pipe2(reason, O_CLOEXEC) != 0) {
    run.refused = "pipe failed";
    return run;
  }
  const int nothing = open("/dev/null", O_RDONLY);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    dup2(nothing, 0);
    dup2(output[1], 1);
    dup2(output[1], 2);
    const std::string refused = EnterRoot(root);
    if (!refused.empty()) {
      (void)!write(reason[1], refused.data(), refused.size());
      _exit(126);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    char* const environment[] = {const_cast<char*>("PATH=/"), nullptr};
    execve(argv[0], argv.data(), environment);
    const std::string failed = std::string("execve: ") + strerror(errno);
    (void)!write(reason[1], failed.data(), failed.size());
    _exit(127);
  }
  close(nothing);
  close(output[1]);
  close(reason[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  for (ssize_t n; (n = read(reason[0], buffer, sizeof buffer)) > 0;) run.refused.append(buffer, n);
  close(output[0]);
  close(reason[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    names.insert(fs::relative(e.path(), dir).string());
  }
  return names;
}

TEST(SfxAlone, ListsAndDecryptsItselfAsTheOnlyFileOfANewRoot) {
  ScratchDir src;
  std::mt19937 random(26);
  std::string data(1 << 20, '\0');  // large enough for the worker threads
  for (char& c : data) c = static_cast<char>(random());
  WriteFile(src / "README.TXT", "read me first\n");
  WriteFile(src / "DATA.BIN", data);
  WriteFile(src / "SUB/NOTE.TXT", "a note in a directory\n");
  const std::vector<std::string> members = {"DATA.BIN", "README.TXT", "SUB/NOTE.TXT"};

  for (const char* method : {"-m3", "-m0"}) {
    SCOPED_TRACE(method);
    const RunResult made = RunProgram(KVD_PROGRAM,
                                      {"kvd", "e", "-s", "-q", method, "-k", "secret", "OUT.EXE",
                                       "README.TXT", "DATA.BIN", "SUB/NOTE.TXT"},
                                      src.path());
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    ScratchDir root;
    fs::rename(src / "OUT.EXE", root / "OUT.EXE");

    const RootRun listed = RunInNewRoot(root.path(), {"/OUT.EXE", "v"});
    if (!listed.refused.empty() && listed.status == 126) {
      GTEST_SKIP() << "no new root can be made here (" << listed.refused << ")";
    }
    ASSERT_TRUE(listed.refused.empty()) << listed.refused;
    EXPECT_EQ(listed.status, 3) << listed.output;  // the number of members listed
    EXPECT_NE(listed.output.find("Listing: /OUT.EXE\n"), std::string::npos) << listed.output;
    for (const char* stored : {" DATA.BIN\n", " README.TXT\n", " SUB\\NOTE.TXT\n"}) {
      EXPECT_NE(listed.output.find(stored), std::string::npos) << listed.output;
    }

    const RootRun decrypted = RunInNewRoot(root.path(), {"/OUT.EXE", "d", "-k", "secret"});
    ASSERT_TRUE(decrypted.refused.empty()) << decrypted.refused;
    EXPECT_EQ(decrypted.output.find("Can't"), std::string::npos) << decrypted.output;
    for (const std::string& m : members) EXPECT_EQ(ReadFile(root / m), ReadFile(src / m)) << m;
    // Nothing else was left in the root: no temporary, no stray file.
    EXPECT_EQ(Entries(root.path()),
              (std::set<std::string>{"OUT.EXE", "DATA.BIN", "README.TXT", "SUB", "SUB/NOTE.TXT"}));
  }
}

}  // namespace
