// The wipe engine on real files in a scratch directory.
#include "kvx32/engines/wipe_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/drives/drive_table.h"
#include "platform/fs/dos_time.h"
#include "tests/kvx32/engines/fake_progress_sink.h"
#include "tests/support/call_trace.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/swapping_link.h"

namespace fs = std::filesystem;

namespace {

class WipeEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    request_.kind = OperationKind::kWipe;
    fs::current_path(scratch_.path());
  }
  void TearDown() override { InstallDriveTable(nullptr); }
  std::string Make(const std::string& name, std::size_t size) {
    const std::string path = scratch_ / name;
    WriteFile(path, std::string(size, 'x'));
    return path;
  }
  FileTable Table(const std::vector<std::string>& paths) {
    FileTable table;
    for (const std::string& path : paths) {
      table.entries.push_back({path, static_cast<std::int64_t>(fs::file_size(path))});
    }
    return table;
  }
  bool Wipe(const FileTable& table) {
    request_.files = table;
    return WipeEngine(request_, sink_, questions_);
  }
  static bool ReadOnly(const std::string& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
  }

  ScratchDir scratch_;
  OperationRequest request_;
  FakeProgressSink sink_;
  ScriptedQuestions questions_;
  RecordedErrors errors_;
};

TEST_F(WipeEngineTest, FilesGoInChunksOfTheirRecordedSizeAndLeaveNoNameBehind) {
  Make("\xFF", 3);  // a file of the rename target's name goes as well
  const auto table = Table({Make("EMPTY", 0), Make("ONE", 16384), Make("TWO", 16385)});
  EXPECT_FALSE(Wipe(table));
  EXPECT_TRUE(ListDir(scratch_.path()).empty());
  using R = FakeProgressSink::ReportCall;
  const std::int64_t total = 32769;
  // Remaining and done add up to the total in each report. ONE fills a chunk of 16384 bytes
  // exactly, leaving 16385; TWO is one byte longer, so it takes a second chunk, and remaining goes
  // to 1 and then to 0.
  EXPECT_EQ(sink_.reports, (std::vector<R>{{total, total, 0, 0, 0},
                                           {total, total, 0, 0, 0},
                                           {total, 16385, 16384, 16384, 16384},
                                           {total, 1, 32768, 16385, 16384},
                                           {total, 0, total, 16385, 16385}}));
  EXPECT_EQ(sink_.phases, std::vector<std::string>{"Vernichten"});
  // The count is of files still to come after the current one, so three files give 2, 1, 0.
  EXPECT_EQ(sink_.filesToProcess, (std::vector<unsigned>{2, 1, 0}));
  EXPECT_FALSE(sink_.errorsOccurred);
  EXPECT_TRUE(RecordedErrors::Texts().empty());
}

// The zeros are flushed after the last of them is written and before the
// file is renamed or removed, also for a file of the rename target's name.
TEST_F(WipeEngineTest, TheZerosAreFlushedBeforeTheNameGoes) {
  for (const char* name : {"ONE", "\xFF"}) {
    SCOPED_TRACE(name);
    const std::string path = Make(name, 40000);
    const FileId file = IdOf(path);
    const FileTable table = Table({path});
    CallTrace calls;
    EXPECT_EQ(TraceInChild([&] { return Wipe(table) ? 1 : 0; }, &calls), 0);
    EXPECT_EQ(WipeOrderFault(calls, file), "");
    EXPECT_TRUE(ListDir(scratch_.path()).empty());
  }
}

TEST_F(WipeEngineTest, CancelInTheMiddleLeavesLeadingChunksZeroedAndTheOldDate) {
  const std::string big = Make("BIG", 100000);
  const std::string later = Make("LATER", 10);
  // A date far in the past shows whether the writes of the broken-off wipe changed it.
  ASSERT_TRUE(SetFileTime(big.c_str(), 800000000));
  sink_.cancelAtReport = 2;
  EXPECT_TRUE(Wipe(Table({big, later})));
  const std::string data = ReadFile(big);
  ASSERT_EQ(data.size(), 100000u);
  // By the second report two chunks are overwritten, 2 * 16384 = 32768 bytes, so the first
  // remaining 'x' is at that offset. The next check shows that no zero lies beyond it.
  EXPECT_EQ(data.find_first_not_of('\0'), 32768u);
  EXPECT_EQ(data.find('\0', 32768), std::string::npos);
  std::int64_t time = 0;
  ASSERT_TRUE(GetFileTime(big.c_str(), &time));
  EXPECT_EQ(time, 800000000);
  // The cancellation ends the whole run, not just the current file.
  EXPECT_EQ(ReadFile(later), std::string(10, 'x'));
}

TEST_F(WipeEngineTest, ReadOnlyFilesAreAskedAboutUntilAllIsAnswered) {
  for (bool deleteOnly : {false, true}) {
    SCOPED_TRACE(deleteOnly ? "delete only" : "wipe");
    request_.deleteOnly = deleteOnly;
    std::vector<std::string> paths;
    for (const char* name : {"A", "B", "C", "D"}) {
      paths.push_back(Make(name, 5));
      fs::permissions(paths.back(), fs::perms::owner_read);
    }
    questions_.asked.clear();
    questions_.answers = {kQuestionNo, kQuestionYes, kQuestionAll};
    EXPECT_FALSE(Wipe(Table(paths)));
    EXPECT_EQ(ListDir(scratch_.path()), std::vector<std::string>{"A"});
    EXPECT_TRUE(ReadOnly(paths[0]));
    ASSERT_EQ(questions_.asked.size(), 3u);
    EXPECT_EQ(questions_.asked[0], paths[0] + " ist schreibgeschützt. Trotzdem löschen ?");
    fs::permissions(paths[0], fs::perms::owner_all);
    fs::remove(paths[0]);
  }
  EXPECT_EQ(sink_.phases.back(), "einfaches Löschen");
}

TEST_F(WipeEngineTest, EmptyDirectoriesGoWhenAskedForButHiddenOnesAreNotVisited) {
  fs::create_directories(scratch_ / "EMPTY/INNER");
  fs::create_directories(scratch_ / "FULL");
  fs::create_directories(scratch_ / ".HIDDEN/INNER");
  const std::string kept = Make("FULL/KEPT", 1);
  const auto table = Table({Make("SUB/GONE", 4)});

  EXPECT_FALSE(Wipe(Table({Make("SINGLE", 1)})));
  EXPECT_TRUE(fs::exists(scratch_ / "EMPTY/INNER"));

  request_.removeEmptyDirectories = true;
  EXPECT_FALSE(Wipe(table));
  EXPECT_EQ(ListTree(scratch_.path()),
            (std::vector<std::string>{".HIDDEN", ".HIDDEN/INNER", "FULL", "FULL/KEPT"}));
  EXPECT_EQ(sink_.phases.back(), "Leere Verzeichnisse werden entfernt");
}

// A directory swapped for a link outside, again and again while empty
// directories are removed, leads the removal nowhere.
TEST_F(WipeEngineTest, EmptyDirectoriesOutsideStayWhenADirectoryIsSwappedForALink) {
  ScratchDir outside;
  for (int i = 0; i < 200; ++i) {
    fs::create_directories(scratch_ / ("SUB/E" + std::to_string(i)));
    fs::create_directories(outside / ("E" + std::to_string(i)));
  }
  request_.removeEmptyDirectories = true;
  {
    SwappingLink swapping(scratch_ / "SUB", outside.path());
    for (int round = 0; round < 20 && ListDir(scratch_ / "SUB").size() > 0; ++round) {
      EXPECT_FALSE(Wipe(Table({Make("GONE", 4)})));
    }
  }
  EXPECT_EQ(ListDir(outside.path()).size(), 200u);
}

// A directory below the one the selection was made from, swapped for a link
// outside again and again while its files are wiped or deleted: nothing
// outside is zeroed, renamed or removed, a read-only file there not made
// writable.
TEST_F(WipeEngineTest, FilesOutsideStayWhenADirectoryOfTheSelectionIsSwappedForALink) {
  for (bool deleteOnly : {false, true}) {
    SCOPED_TRACE(deleteOnly ? "delete only" : "wipe");
    const std::string work = deleteOnly ? "deleted/" : "wiped/";
    ScratchDir outside;
    std::vector<std::string> paths;
    for (int i = 0; i < 300; ++i) {
      const std::string name = "F" + std::to_string(i) + ".TXT";
      paths.push_back(Make(work + "SUB/" + name, 7));
      WriteFile(outside / name, "keep");
      if (i % 2 == 0) {
        fs::permissions(paths.back(), fs::perms::owner_read);
        fs::permissions(outside / name, fs::perms::owner_read);
      }
    }
    const FileTable table = Table(paths);
    request_.deleteOnly = deleteOnly;
    request_.selectionDirectory = scratch_ / work;
    questions_.answers = {kQuestionAll};
    {
      SwappingLink swapping(scratch_ / (work + "SUB"), outside.path());
      Wipe(table);
      EXPECT_GT(swapping.exchanges(), 100);
    }
    const std::vector<std::string> left = ListDir(outside.path());
    ASSERT_EQ(left.size(), 300u);
    for (const std::string& name : left) {
      EXPECT_EQ(ReadFile(outside / name), "keep") << name;
      const bool readOnly = std::stoi(name.substr(1)) % 2 == 0;
      EXPECT_EQ(ReadOnly(outside / name), readOnly) << name;
    }
    EXPECT_LT(ListDir(scratch_ / (work + "SUB")).size(), 300u);
  }
}

TEST_F(WipeEngineTest, AFullFirstDriveRefusesTheWholeSelection) {
  const std::string a = Make("A", 5);
  std::vector<FakeDriveTable::Entry> drives = {{{'C', "/", kDriveFixed}, 0}};
  InstallDriveTable(std::make_unique<FakeDriveTable>(drives));
  EXPECT_FALSE(Wipe(Table({a})));
  // The refusal comes before the first write, so the content is whole.
  EXPECT_EQ(ReadFile(a), "xxxxx");
  EXPECT_TRUE(sink_.errorsOccurred);
  EXPECT_EQ(RecordedErrors::Texts(),
            std::vector<std::string>{"Kann auf diesem Datenträger keine Dateien löschen !"});
}

TEST_F(WipeEngineTest, ALinkIsNeverWrittenThrough) {
  const std::string target = Make("TARGET", 6);
  fs::create_symlink(target, scratch_ / "LINK");
  // The table is written by hand with the link's own path and the target's size of 6, so a wipe
  // that followed the link would overwrite all of TARGET.
  EXPECT_FALSE(Wipe({{{scratch_ / "LINK", 6}}}));
  EXPECT_EQ(ReadFile(target), "xxxxxx");
  EXPECT_TRUE(sink_.errorsOccurred);
  EXPECT_EQ(RecordedErrors::Texts(),
            std::vector<std::string>{"Fehler beim Öffnen der Datei " + scratch_ / "LINK"});
}

}  // namespace
