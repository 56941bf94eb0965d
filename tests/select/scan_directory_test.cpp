/*
 * Runs directory scans and single-file picks against a small real tree and checks which display
 * lines end up in a LineBatch. Each test ties the criteria, the start directory, a batch and the
 * current time together in a ScanContext, then passes that to ScanDirectory or TakeMarkedFile. The
 * batch holds the added lines, while the context counts files and bytes. Later scans use a fresh
 * batch that is first told the lines already known.
 */
#include "select/scan_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "select/display_line.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

// start/  A.TXT B.TXT .hidden.txt link->A.TXT  SUB1/{C.TXT DEEP/D.TXT}
//         SUB2/F.DOC  .HIDDIR/E.TXT
class ScanTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The closing slash matters: RelativeToStart cuts this prefix, and the expected paths begin
    // without a slash.
    start_ = scratch_.path() + "/";
    WriteFile(scratch_ / "A.TXT", "aaaaa");
    WriteFile(scratch_ / "B.TXT", "bbbbbbbbbb");
    WriteFile(scratch_ / ".hidden.txt", "h");
    WriteFile(scratch_ / "SUB1/C.TXT", "cc");
    WriteFile(scratch_ / "SUB1/DEEP/D.TXT", "ddd");
    WriteFile(scratch_ / "SUB2/F.DOC", "ffff");
    WriteFile(scratch_ / ".HIDDIR/E.TXT", "e");
    // The relative target is resolved from the link's own directory, so the link leads to the
    // A.TXT beside it.
    ASSERT_EQ(symlink("A.TXT", (scratch_ / "link").c_str()), 0);
  }

  // The relative paths of the added lines, in the order they were added.
  static std::vector<std::string> Relative(const LineBatch& batch, const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& line : batch.Added()) {
      out.emplace_back(RelativeToStart(LinePath(line), start));
    }
    return out;
  }

  ScratchDir scratch_;
  std::string start_;
  SelectionCriteria criteria_;
  // Taken once per test, so that all scans in a test measure age from the same moment.
  std::int64_t now_ = std::time(nullptr);
};

// An absent item gives v.size(), one past the last index, which the mask test uses to prove
// absence.
std::size_t IndexOf(const std::vector<std::string>& v, const std::string& item) {
  return static_cast<std::size_t>(std::find(v.begin(), v.end(), item) - v.begin());
}

TEST_F(ScanTree, TakesEveryVisibleFileDepthFirst) {
  LineBatch batch(0, false);
  ScanContext context(criteria_, start_, batch, now_);
  EXPECT_EQ(ScanDirectory(scratch_.path(), context), 5);
  const std::vector<std::string> got = Relative(batch, start_);
  // Directory order is up to the file system, so the set of files is compared sorted, while the
  // order checks below use the unsorted list.
  std::vector<std::string> sorted = got;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"A.TXT", "B.TXT", "SUB1/C.TXT", "SUB1/DEEP/D.TXT",
                                              "SUB2/F.DOC"}))
      << "no hidden file, nothing below a hidden directory, no link";
  // A directory's own files come first, then each subdirectory's whole tree.
  EXPECT_LT(std::max(IndexOf(got, "A.TXT"), IndexOf(got, "B.TXT")), IndexOf(got, "SUB1/C.TXT"));
  EXPECT_LT(IndexOf(got, "SUB1/C.TXT"), IndexOf(got, "SUB1/DEEP/D.TXT"));
  // SUB1 and SUB2 may come in either order, so F.DOC must lie wholly before or wholly after the
  // files of SUB1.
  const std::size_t c = IndexOf(got, "SUB1/C.TXT"), f = IndexOf(got, "SUB2/F.DOC");
  EXPECT_TRUE(f < c || f > IndexOf(got, "SUB1/DEEP/D.TXT")) << "SUB1's tree stays together";
  EXPECT_EQ(context.addedFiles, 5);
  EXPECT_EQ(context.addedBytes, 5 + 10 + 2 + 3 + 4);
}

TEST_F(ScanTree, MarkedHiddenOrLinkedFileIsTaken) {
  LineBatch batch(0, false);
  ScanContext context(criteria_, start_, batch, now_);
  // A directory scan skips hidden files and links, but a file named directly is taken.
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), ".hidden.txt", context), TakeOutcome::kAdded);
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), "link", context), TakeOutcome::kAdded);
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), "gone.txt", context), TakeOutcome::kMissing);
  EXPECT_EQ(Relative(batch, start_), (std::vector<std::string>{".hidden.txt", "link"}));
  // Unless the criteria leave hidden files out.
  criteria_.allFiles = false;
  // Under exact matching the archive bit (32) must stand alone, and the hidden file carries
  // another bit as well.
  criteria_.attributeMask = 32;
  criteria_.exact = true;
  LineBatch strict(0, false);
  ScanContext strictContext(criteria_, start_, strict, now_);
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), ".hidden.txt", strictContext), TakeOutcome::kRejected);
}

TEST_F(ScanTree, CriteriaAndMaskDecideUnlessAllFiles) {
  criteria_.allFiles = false;
  criteria_.mask = "*.txt";  // upper-cased before matching, like the names
  LineBatch batch(0, false);
  ScanContext context(criteria_, start_, batch, now_);
  EXPECT_EQ(ScanDirectory(scratch_.path(), context), 4);
  // Four lines were added, so index 4 means that F.DOC is not among them.
  EXPECT_EQ(IndexOf(Relative(batch, start_), "SUB2/F.DOC"), 4u);
}

TEST_F(ScanTree, SecondScanOfAListThatHoldsLinesAddsOnlyChangedLines) {
  LineBatch first(0, false);
  ScanContext firstContext(criteria_, start_, first, now_);
  ScanDirectory(scratch_.path(), firstContext);

  // The file grows from 10 to 19 bytes, and as the size is part of the line, the old line no
  // longer matches.
  WriteFile(scratch_ / "B.TXT", "grown by some bytes");
  // The first argument is the number of lines the list already holds; their texts must be passed
  // to Know as well, or the second scan could not recognise them.
  LineBatch second(first.Added().size(), false);
  for (const std::string& line : first.Added()) second.Know(line);
  ScanContext secondContext(criteria_, start_, second, now_);
  EXPECT_EQ(ScanDirectory(scratch_.path(), secondContext), 1);
  EXPECT_EQ(Relative(second, start_), (std::vector<std::string>{"B.TXT"}))
      << "the file whose size changed has another line";
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), "A.TXT", secondContext), TakeOutcome::kDuplicate);
}

TEST_F(ScanTree, FullListEndsTheScanAtOnce) {
  // The limit of 3 includes the line already held, so the third visible file finds no room and the
  // scan reports kScanFull instead of a count.
  LineBatch batch(1, false, 3);  // one line held, room for two more
  ScanContext context(criteria_, start_, batch, now_);
  EXPECT_EQ(ScanDirectory(scratch_.path(), context), kScanFull);
  EXPECT_TRUE(batch.Full());
  EXPECT_EQ(batch.Added().size(), 2u);
  EXPECT_EQ(context.addedFiles, 2);
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), ".hidden.txt", context), TakeOutcome::kFull);

  // The flag marks a list that was full beforehand: even with a count of 0 nothing is added.
  LineBatch wasFull(0, true);
  ScanContext wasFullContext(criteria_, start_, wasFull, now_);
  EXPECT_EQ(ScanDirectory(scratch_.path(), wasFullContext), kScanFull);
  EXPECT_TRUE(wasFull.Added().empty());
}

TEST_F(ScanTree, NamesThatDifferInCaseAreTwoFiles) {
  // The same size as A.TXT, so the two lines differ in the case of the name and not in the size.
  WriteFile(scratch_ / "a.txt", "aaaaa");
  LineBatch first(0, false);
  ScanContext firstContext(criteria_, start_, first, now_);
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), "A.TXT", firstContext), TakeOutcome::kAdded);
  LineBatch second(1, false);
  second.Know(first.Added()[0]);
  ScanContext secondContext(criteria_, start_, second, now_);
  EXPECT_EQ(TakeMarkedFile(scratch_.path(), "a.txt", secondContext), TakeOutcome::kAdded);
}

TEST_F(ScanTree, UnreadableDirectoryIsPassedOver) {
  // Root bypasses permission bits, so the chmod below would hide nothing from it.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  ASSERT_EQ(chmod((scratch_ / "SUB1").c_str(), 0), 0);
  LineBatch batch(0, false);
  ScanContext context(criteria_, start_, batch, now_);
  // Of the five visible files the two below SUB1 drop out, and the scan still returns a count, not
  // an error.
  EXPECT_EQ(ScanDirectory(scratch_.path(), context), 3);
  // Gives the access back, without which the files below SUB1 could not be removed.
  chmod((scratch_ / "SUB1").c_str(), 0755);
}

}  // namespace
