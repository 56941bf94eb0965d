#include "kvx32/engines/encrypt_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/sfx_layout.h"
#include "kvx32/base/temp_drive.h"
#include "kvx32/engines/member_name_matches.h"
#include "platform/drives/drive_table.h"
#include "tests/kvx32/engines/archive_contents.h"
#include "tests/kvx32/engines/fake_progress_sink.h"
#include "tests/support/call_trace.h"
#include "tests/support/file_helpers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_runner.h"
#include "tests/support/refused_calls.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPassword[] = "Geheim99";
// 2^40 bytes, far more than any test writes, so free space matters just where a test sets a
// smaller figure.
constexpr std::int64_t kRoomy = std::int64_t{1} << 40;

// ReadArchive returns plain data as strings, so generated bytes are converted for comparison.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Two drives in a scratch directory: C: holds the files and the output, D:
// is empty. The files lie in C:/work, the current directory of each run.
class EncryptEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(c_ + "/work/sub");
    fs::create_directories(d_);
    UseDrives(kRoomy, kRoomy);
    fs::current_path(work_);
    request_.kind = OperationKind::kEncrypt;
    request_.method = CipherMethod::kDes3;
    for (int number = 0; number < 4; ++number) {
      request_.keys[number] = PrepareKeyMaterial(kPassword, static_cast<CipherMethod>(number));
    }
    request_.outputDriveFree = kRoomy;
  }
  void TearDown() override {
    fs::current_path(scratch_.path());
    InstallDriveTable(nullptr);
  }

  // Replaces the whole drive table, so a test can change the free space at any time. The change
  // counts from the next Encrypt, which chooses the temporary drive anew.
  void UseDrives(std::int64_t freeC, std::int64_t freeD) {
    std::vector<FakeDriveTable::Entry> entries = {{{'C', c_, kDriveFixed}, freeC},
                                                  {{'D', d_, kDriveFixed}, freeD}};
    InstallDriveTable(std::make_unique<FakeDriveTable>(entries));
  }

  // Writes the file under work and returns its contents.
  std::string Put(const std::string& name, std::size_t size, std::uint32_t seed) {
    // Each file gets its own seed, so contents mixed up between members would show in the
    // comparison.
    const Bytes bytes = RandomBytes(size, seed);
    WriteFile(work_ + "/" + name, bytes);
    return Text(bytes);
  }

  FileTable Table(const std::vector<std::string>& names) {
    FileTable table;
    for (const std::string& name : names) {
      std::error_code ec;
      // The error_code form does not throw for a missing file; the entry is then made with a
      // nominal size of 1000.
      const auto size = fs::file_size(work_ + "/" + name, ec);
      table.entries.push_back({name, ec ? 1000 : static_cast<std::int64_t>(size)});
    }
    return table;
  }

  int Encrypt(const std::vector<std::string>& names, const std::string& output) {
    FileTable table = Table(names);
    std::int64_t total = 0;
    for (const auto& entry : table.entries) total += entry.size;
    ChooseTempDrive(request_.tempDrive, total);
    return Run(table, output);
  }
  int Run(const FileTable& table, const std::string& output) {
    request_.files = table;
    request_.archivePath = output;
    return EncryptToArchive(request_, sink_);
  }

  // Every file on both drives, as relative paths.
  std::vector<std::string> AllFiles() { return ListTree(scratch_.path()); }

  ScratchDir scratch_;
  const std::string c_ = scratch_ / "c";
  const std::string d_ = scratch_ / "d";
  const std::string work_ = c_ + "/work";
  OperationRequest request_;
  FakeProgressSink sink_;
  RecordedErrors errors_;
};

TEST_F(EncryptEngineTest, EveryMethodAndBothFormatsReadBackWithTheCore) {
  struct Case {
    CipherMethod method;
    bool selfDecrypting;
  };
  const Case cases[] = {{CipherMethod::kSRotor, false}, {CipherMethod::kDes1, false},
                        {CipherMethod::kDes2, false},   {CipherMethod::kDes3, false},
                        {CipherMethod::kSRotor, true},  {CipherMethod::kDes3, true}};
  const std::string a = Put("a.txt", 1000, 1);
  const std::string b = Put("sub/b.bin", 70001, 2);
  WriteFile(work_ + "/empty", "");
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.method) * 10 + test.selfDecrypting);
    request_.method = test.method;
    request_.selfDecrypting = test.selfDecrypting;
    const std::string output = c_ + "/OUT.KX3";
    ASSERT_EQ(Encrypt({"a.txt", "empty", "sub/b.bin"}, output), kOperationDone);
    EXPECT_FALSE(sink_.cancelRequested);
    const auto members =
        ReadArchive(output, kPassword, test.selfDecrypting ? kSfxArchiveOffset : 0);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, "a.txt");
    EXPECT_EQ(members[0].plain, a);
    EXPECT_EQ(members[0].method, test.method);
    struct stat source {};
    ASSERT_EQ(stat((work_ + "/a.txt").c_str(), &source), 0);
    EXPECT_EQ(members[0].fileTime, static_cast<std::uint32_t>(source.st_mtime));
    EXPECT_EQ(members[1].name, "sub\\b.bin");
    EXPECT_EQ(members[1].plain, b);
    struct stat st {};
    ASSERT_EQ(stat(output.c_str(), &st), 0);
    EXPECT_EQ((st.st_mode & 0111) != 0, test.selfDecrypting);
    // Nothing but the output is left beside the files.
    EXPECT_EQ(AllFiles(),
              (std::vector<std::string>{"c", "c/OUT.KX3", "c/work", "c/work/a.txt", "c/work/empty",
                                        "c/work/sub", "c/work/sub/b.bin", "d"}));
    fs::remove(output);
  }
  EXPECT_TRUE(errors_.Texts().empty());
}

TEST_F(EncryptEngineTest, ReportsFollowTheFilesAndTheirBytes) {
  Put("one", 40000, 3);
  Put("two", 10000, 4);
  ASSERT_EQ(Encrypt({"one", "two"}, c_ + "/OUT.KX3"), kOperationDone);
  EXPECT_EQ(sink_.currentFiles, (std::vector<std::string>{"one", "two"}));
  // Counts the files left after the current one, down to 0 at the last.
  EXPECT_EQ(sink_.filesToProcess, (std::vector<unsigned>{1, 0}));
  EXPECT_EQ(sink_.fileStarts, 2);
  ASSERT_FALSE(sink_.reports.empty());
  const auto& last = sink_.reports.back();
  // The last report has all 40000 + 10000 bytes done and none remaining, while the two file
  // figures belong to the second file alone.
  EXPECT_EQ(last, (FakeProgressSink::ReportCall{50000, 0, 50000, 10000, 10000}));
  for (const auto& report : sink_.reports) {
    EXPECT_EQ(report.total, 50000);
    // Holds in every report, not just the last: what is done and what remains add up to the total.
    EXPECT_EQ(report.remaining + report.doneTotal, 50000);
  }
}

TEST_F(EncryptEngineTest, CancelInTheThirdOfFiveFilesLeavesTheOutputAsItWas) {
  for (int i = 0; i < 5; ++i) Put("f" + std::to_string(i), 300000, 10 + i);
  const std::string output = c_ + "/OUT.KX3";
  // Append mode is off, so the old output is not read as an archive and any contents will do.
  WriteFile(output, "the old output, not an archive");
  const auto before = AllFiles();
  sink_.onReport = [&] {
    // A third name in currentFiles means the third file has begun, so the cancel falls inside it
    // with two files already encrypted.
    if (sink_.currentFiles.size() == 3) sink_.cancelRequested = true;
  };
  EXPECT_EQ(Encrypt({"f0", "f1", "f2", "f3", "f4"}, output), kOperationCancelled);
  EXPECT_TRUE(sink_.cancelRequested);
  EXPECT_EQ(sink_.currentFiles.size(), 3u);
  EXPECT_EQ(ReadFile(output), "the old output, not an archive");
  EXPECT_EQ(AllFiles(), before);
  EXPECT_TRUE(errors_.Texts().empty());
}

TEST_F(EncryptEngineTest, MergeKeepsOldMembersNoNewOneReplacesAndReplacesSameNamedOnes) {
  Put("a.txt", 500, 20);
  Put("b.txt", 600, 21);
  Put("A.TXT", 700, 22);
  request_.method = CipherMethod::kDes1;
  const std::string output = c_ + "/OUT.KX3";
  ASSERT_EQ(Encrypt({"a.txt", "b.txt", "A.TXT"}, output), kOperationDone);
  const auto old = ReadArchive(output, kPassword);
  ASSERT_EQ(old.size(), 3u);

  const std::string newB = Put("b.txt", 900, 23);
  const std::string c = Put("c.txt", 100, 24);
  request_.method = CipherMethod::kSRotor;
  request_.append = true;
  ASSERT_EQ(Encrypt({"b.txt", "c.txt"}, output), kOperationDone);
  const auto merged = ReadArchive(output, kPassword);
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0].name, "b.txt");
  EXPECT_EQ(merged[0].plain, newB);
  EXPECT_EQ(merged[0].method, CipherMethod::kSRotor);
  EXPECT_EQ(merged[1].plain, c);
  // Old members follow in their order, byte for byte, with their own method.
  EXPECT_EQ(merged[2], old[0]);
  EXPECT_EQ(merged[3], old[2]) << "a name differing only in case is not replaced";
  EXPECT_EQ(AllFiles().size(), 9u) << "no temporary file left";
}

// An old member of several chunks is copied with a report per chunk, and a
// cancel among them leaves the old archive as it was and no temporary.
TEST_F(EncryptEngineTest, TheMergeCopyReportsEachChunkAndServesACancelThere) {
  Put("big", (3 << 20) + 5000, 25);
  Put("note", 300, 26);
  request_.method = CipherMethod::kSRotor;
  const std::string output = c_ + "/OUT.KX3";
  ASSERT_EQ(Encrypt({"big", "note"}, output), kOperationDone);
  const Bytes old = ReadFileBytes(output);
  const auto oldMembers = ReadArchive(output, kPassword);
  ASSERT_EQ(oldMembers.size(), 2u);
  const std::string fresh = Put("fresh", 100, 27);
  request_.append = true;
  const auto before = AllFiles();
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    WriteFile(output, old);
    sink_ = FakeProgressSink{};
    std::vector<FakeProgressSink::ReportCall> mergeReports;
    sink_.onReport = [&] {
      if (sink_.phases.back() != "Mischen") return;
      mergeReports.push_back(sink_.reports.back());
      if (cancel && mergeReports.size() == 2) sink_.cancelRequested = true;
    };
    const int result = Encrypt({"fresh"}, output);
    // The big member's chunks, of 1 MiB where memory allows, each reported
    // as the member's progress.
    ASSERT_GE(mergeReports.size(), 2u);
    const std::int64_t bigStored = mergeReports[0].fileSize;
    std::int64_t previous = 0;
    for (const auto& report : mergeReports) {
      EXPECT_EQ(report.total, 100);
      EXPECT_EQ(report.doneTotal, 100);
      if (report.fileSize != bigStored) break;
      EXPECT_GT(report.fileDone, previous);
      previous = report.fileDone;
    }
    if (cancel) {
      EXPECT_EQ(result, kOperationCancelled);
      EXPECT_TRUE(sink_.cancelRequested);
      EXPECT_EQ(mergeReports.size(), 2u) << "the copy stops at the cancel";
      EXPECT_LT(mergeReports.back().fileDone, mergeReports.back().fileSize);
      EXPECT_EQ(ReadFileBytes(output), old);
      EXPECT_EQ(AllFiles(), before);
      continue;
    }
    EXPECT_EQ(result, kOperationDone);
    EXPECT_EQ(previous, bigStored);
    EXPECT_GE(std::count_if(mergeReports.begin(), mergeReports.end(),
                            [&](const auto& report) { return report.fileSize == bigStored; }),
              4);
    EXPECT_EQ(mergeReports.back().fileDone, mergeReports.back().fileSize) << "the note, whole";
    const auto merged = ReadArchive(output, kPassword);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].plain, fresh);
    EXPECT_EQ(merged[1], oldMembers[0]);
    EXPECT_EQ(merged[2], oldMembers[1]);
  }
  EXPECT_TRUE(errors_.Texts().empty());
}

TEST_F(EncryptEngineTest, ADamagedOldArchiveStopsTheMergeAndLeavesTheOutput) {
  Put("a.txt", 500, 30);
  const std::string output = c_ + "/OUT.KX3";
  ASSERT_EQ(Encrypt({"a.txt"}, output), kOperationDone);
  Bytes damaged = ReadFileBytes(output);
  damaged[1] ^= 0x55;  // the header sum
  WriteFile(output, damaged);
  const auto before = AllFiles();
  request_.append = true;
  EXPECT_EQ(Encrypt({"a.txt"}, output), kOperationBadHeader);
  EXPECT_TRUE(sink_.cancelRequested);
  EXPECT_EQ(ReadFileBytes(output), damaged);
  EXPECT_EQ(AllFiles(), before);
  EXPECT_EQ(errors_.Texts(), (std::vector<std::string>{"Ungültiger Dateiheader !"}));
}

TEST_F(EncryptEngineTest, FilesThatCannotBeOpenedAreReportedAndNothingChanges) {
  const std::string output = c_ + "/OUT.KX3";
  WriteFile(output, "old");
  const auto before = AllFiles();
  FileTable table;
  table.entries = {{"gone1", 10}, {"gone2", 20}};
  ChooseTempDrive(request_.tempDrive, 30);
  EXPECT_EQ(Run(table, output), kOperationDone);
  EXPECT_EQ(errors_.Texts(), (std::vector<std::string>{"Fehler beim Öffnen der Datei gone1",
                                                       "Fehler beim Öffnen der Datei gone2"}));
  EXPECT_TRUE(sink_.errorsOccurred) << "the outcome is not shown as a success";
  EXPECT_EQ(ReadFile(output), "old");
  EXPECT_EQ(AllFiles(), before);
}

TEST_F(EncryptEngineTest, SelectionOfEmptyFilesGivesAnArchiveOfTheEndMarker) {
  WriteFile(work_ + "/e1", "");
  ASSERT_EQ(Encrypt({"e1"}, c_ + "/OUT.KX3"), kOperationDone);
  // Empty files add no members, and what remains is the end marker, a single zero byte.
  EXPECT_EQ(ReadFile(c_ + "/OUT.KX3"), std::string(1, '\0'));
}

// From another drive the archive is copied beside the output; a cancel
// during the copy leaves the old output and neither copy nor temporary.
TEST_F(EncryptEngineTest, ATemporaryDriveOtherThanTheOutputsEndsWithCopyAndDelete) {
  const std::string a = Put("a.txt", 200000, 40);
  const std::string output = c_ + "/OUT.KX3";
  for (const bool cancel : {false, true}) {
    WriteFile(output, "the old output");
    sink_ = FakeProgressSink{};
    sink_.onPump = [this, cancel] {
      if (cancel && sink_.phases.back() == "Kopieren") sink_.cancelRequested = true;
    };
    // C: is too full for a temporary copy beside the output; D: takes it.
    UseDrives(9000, kRoomy);
    ASSERT_EQ(Encrypt({"a.txt"}, output), cancel ? kOperationCancelled : kOperationDone);
    EXPECT_EQ(request_.tempDrive.bestDrive, 4);
    EXPECT_EQ(sink_.phases.back(), "Kopieren");
    EXPECT_EQ(ListDir(d_), std::vector<std::string>{}) << "the temporary archive was deleted";
    EXPECT_EQ(ListDir(c_), (std::vector<std::string>{"OUT.KX3", "work"}));
    if (cancel) {
      EXPECT_EQ(ReadFile(output), "the old output");
      continue;
    }
    const auto members = ReadArchive(output, kPassword);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].plain, a);
  }
  EXPECT_TRUE(errors_.Texts().empty());
}

// The copy has replaced the output when the named temporary on the other
// drive cannot be deleted: an error, not a cancel. (In a child process: the
// refused calls stay refused.)
TEST_F(EncryptEngineTest, ATemporaryLeftAfterTheCopyIsAnErrorNotACancel) {
  const std::string a = Put("a.txt", 5000, 43);
  // With 9000 bytes free on C: the temporary archive goes to D:, so the run has to end with a copy
  // and a delete.
  UseDrives(9000, kRoomy);
  const std::string output = c_ + "/OUT.KX3";
  // Refusing unnamed files makes the engine use a temporary with a name, and refusing removal
  // makes its deletion fail. The child's variables are lost when it exits, so it prints the
  // outcome to stderr, where the pattern below checks it; exit code 2 means that the calls could
  // not be refused.
  EXPECT_EXIT(
      {
        if (!RefuseCalls({RefusedCall::kUnnamedFiles, RefusedCall::kRemoveFile})) exit(2);
        const int result = Encrypt({"a.txt"}, output);
        const bool replaced = ReadArchive(output, kPassword).at(0).plain == a;
        fprintf(stderr, "result %d cancelled %d errors %d replaced %d: %s\n", result,
                sink_.cancelRequested, sink_.errorsOccurred, replaced,
                errors_.Texts().empty() ? "" : errors_.Texts()[0].c_str());
        exit(0);
      },
      testing::ExitedWithCode(0),
      "result 0 cancelled 0 errors 1 replaced 1: Fehler beim Löschen der Datei  !");
}

TEST_F(EncryptEngineTest, NoDriveWithRoomForTheTemporaryArchiveDoesNothing) {
  Put("a.txt", 5000, 41);
  // Neither drive can take the 5000 byte file, so the message names no drive and no output is
  // created, though the result is kOperationDone.
  UseDrives(4000, 4000);
  EXPECT_EQ(Encrypt({"a.txt"}, c_ + "/OUT.KX3"), kOperationDone);
  EXPECT_EQ(errors_.Texts(),
            (std::vector<std::string>{"Notwendiger temporärer Platz reicht auf keinen Ihrer "
                                      "Platten zur Durchführung der Operation aus !"}));
  EXPECT_FALSE(FileExists(c_ + "/OUT.KX3"));
}

TEST_F(EncryptEngineTest, AppendWithoutRoomOnTheOutputDriveCancels) {
  Put("a.txt", 5000, 42);
  const std::string output = c_ + "/OUT.KX3";
  ASSERT_EQ(Encrypt({"a.txt"}, output), kOperationDone);
  const Bytes old = ReadFileBytes(output);
  request_.append = true;
  request_.outputDriveFree = 10000;
  EXPECT_EQ(Encrypt({"a.txt"}, output), kOperationCancelled);
  EXPECT_EQ(errors_.Texts(), (std::vector<std::string>{"Zu wenig freier Platz auf Datenträger !"}));
  EXPECT_EQ(ReadFileBytes(output), old);
}

TEST_F(EncryptEngineTest, AFileThatCannotBeWrittenWholeIsLeftOutAndTheRestStored) {
  const std::string small1 = Put("small1", 1000, 50);
  Put("large", 200000, 51);
  const std::string small2 = Put("small2", 2000, 52);
  const std::string output = c_ + "/OUT.KX3";
  {
    // Both small files fit below 100000 bytes, but the large one with its 200000 runs into the
    // limit part way.
    FileSizeLimit limit(100000);
    ASSERT_EQ(Encrypt({"small1", "large", "small2"}, output), kOperationDone);
  }
  EXPECT_EQ(errors_.Texts(), (std::vector<std::string>{"Fehler beim Schreiben der Datei large"}));
  EXPECT_TRUE(sink_.errorsOccurred);
  const auto members = ReadArchive(output, kPassword);
  // After the failure the archive stands near the limit with a partial member. small2 can follow
  // small1 and be read back just because that part has been taken off again.
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].plain, small1);
  EXPECT_EQ(members[1].plain, small2);
}

TEST_F(EncryptEngineTest, AFileThatCannotBeReadWholeIsLeftOut) {
  const std::string a = Put("a", 3000, 53);
  // Reading this process's memory at offset 0 fails: nothing is mapped there.
  FileTable table = Table({"a"});
  table.entries.push_back({"/proc/self/mem", 5000});
  ChooseTempDrive(request_.tempDrive, 8000);
  const std::string output = c_ + "/OUT.KX3";
  ASSERT_EQ(Run(table, output), kOperationDone);
  EXPECT_EQ(errors_.Texts(),
            (std::vector<std::string>{"Fehler beim Lesen der Datei /proc/self/mem"}));
  const auto members = ReadArchive(output, kPassword);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].plain, a);
}

TEST_F(EncryptEngineTest, AStubThatCannotBeWrittenCancelsAndLeavesTheOutput) {
  Put("a.txt", 100, 60);
  const std::string output = c_ + "/OUT.EXE";
  WriteFile(output, "old");
  request_.selfDecrypting = true;
  {
    FileSizeLimit limit(20000);
    EXPECT_EQ(Encrypt({"a.txt"}, output), kOperationCancelled);
  }
  // The message names the archive that could not be written.
  EXPECT_EQ(errors_.Texts(),
            (std::vector<std::string>{"Fehler beim Schreiben der Datei " + output}));
  EXPECT_EQ(ReadFile(output), "old");
  EXPECT_EQ(ListDir(c_), (std::vector<std::string>{"OUT.EXE", "work"}));
}

// However the output comes to be (an archive, a self-decrypting program with
// the stub SFXFILE writes, a merge into the old archive, a copy from a
// temporary on another drive), it is flushed after its last write before it
// takes its name, and its directory after.
TEST_F(EncryptEngineTest, TheOutputIsFlushedBeforeItTakesItsNameAndItsDirectoryAfter) {
  Put("a.txt", 70000, 50);
  const std::string output = c_ + "/OUT.KX3";
  struct Case {
    const char* what;
    bool selfDecrypting, append, otherDrive;
  } cases[] = {
      {"archive", false, false, false},
      {"self-decrypting program", true, false, false},
      {"merge", false, true, false},
      {"temporary on D:", false, false, true},
  };
  for (const Case& test : cases) {
    // With unnamed temporaries and, as on file systems without them, named ones.
    for (const bool named : {false, true}) {
      SCOPED_TRACE(testing::Message() << test.what << (named ? ", named temporaries" : ""));
      request_.selfDecrypting = test.selfDecrypting;
      fs::remove(output);
      if (test.append) {
        ASSERT_EQ(Encrypt({"a.txt"}, output), kOperationDone);
      }
      request_.append = test.append;
      UseDrives(test.otherDrive ? 9000 : kRoomy, kRoomy);
      CallTrace calls;
      const int result = TraceInChild(
          [&] {
            if (named && !RefuseCalls({RefusedCall::kUnnamedFiles})) return 99;
            return Encrypt({"a.txt"}, output);
          },
          &calls);
      EXPECT_EQ(result, kOperationDone);
      EXPECT_EQ(CommitOrderFault(calls, output), "");
      EXPECT_EQ(ListDir(c_), (std::vector<std::string>{"OUT.KX3", "work"}));
      EXPECT_EQ(ListDir(d_), std::vector<std::string>{});
      request_.append = false;
    }
  }
}

// The table name is the pattern and the member name is plain text. A question mark needs exactly
// one character, so "a?c" matches "abc" but not "ac"; a star at the end takes the rest with its
// dots, so "a*" matches "abc.txt". Case counts, and both texts must be used up, as the two "txt2"
// rows show.
TEST(MemberNameMatchesTest, ComparesByteForByteWithWildcardsInTheTableName) {
  struct Case {
    const char* member;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"sub\\a.txt", "sub\\a.txt", true},
      {"sub\\A.TXT", "sub\\a.txt", false},
      {"a.txt", "a.txt2", false},
      {"a.txt2", "a.txt", false},
      {"abc.txt", "a?c.txt", true},
      {"ac", "a?c", false},
      {"abc.txt", "*.txt", true},
      {"abc.txt", "a*", true},
      {"a.b.txt", "a*.txt", false},  // "*" stops at the first "." and does not backtrack
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MemberNameMatches(c.member, {c.name}), c.matches) << c.member << " / " << c.name;
  }
  // One matching name in the table is enough, wherever it stands; an empty table matches nothing.
  EXPECT_TRUE(MemberNameMatches("b", {"a", "b"}));
  EXPECT_FALSE(MemberNameMatches("b", {}));
}

}  // namespace
