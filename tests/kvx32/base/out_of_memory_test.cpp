// Running out of memory in a command: the command is abandoned and reported,
// and a SelectionList that could not be built is left empty.
#include "kvx32/base/out_of_memory.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "kvx32/base/report_error.h"
#include "select/selection_list.h"

namespace {

// Shared by both tests because the reporter writes into it; SetUp empties it, so each test sees
// only its own messages.
std::vector<std::string> reported;

void Record(const std::string& text) { reported.push_back(text); }

class OutOfMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reported.clear();
    // The earlier reporter is kept for TearDown to put back, or later tests in the same process
    // would go on reporting into this list.
    previous_ = SetErrorReporter(Record);
    // Starts every test with one entry, so a list left alone (count 1) can be told from an emptied
    // one (count 0).
    Selection().BuildOne("/old/file", 7);
  }
  void TearDown() override {
    SetErrorReporter(previous_);
    Selection().Clear();
  }

 private:
  ErrorReporter previous_ = nullptr;
};

TEST_F(OutOfMemoryTest, ACommandWithoutMemoryIsAbandonedAndReported) {
  int steps = 0;
  EXPECT_TRUE(CarryOutOrReportNoMemory([&] { ++steps; }));
  EXPECT_TRUE(reported.empty());
  // The step is counted before the throw, so a total of 2 shows that each callback ran exactly
  // once and was not retried.
  EXPECT_FALSE(CarryOutOrReportNoMemory([&] {
    ++steps;
    throw std::bad_alloc();
  }));
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(reported, std::vector<std::string>{"Fehler beim Allocieren von Speicher !"});
  EXPECT_EQ(Selection().Count(), 1) << "a command leaves the list alone";
}

TEST_F(OutOfMemoryTest, ASelectionListWithoutMemoryIsLeftEmpty) {
  EXPECT_EQ(BuildSelectionOrReport([] {
              Selection().BuildOne("/new/file", 9);
              return Selection().Count();
            }),
            1);
  EXPECT_TRUE(reported.empty());
  // The return type is spelled out because a lambda without a return statement would deduce void.
  // An entry is built before the throw, so the count of 0 below shows that a half-built list is
  // discarded.
  EXPECT_EQ(BuildSelectionOrReport([]() -> std::int64_t {
              Selection().BuildOne("/half/built", 3);
              throw std::bad_alloc();
            }),
            0);
  EXPECT_EQ(Selection().Count(), 0);
  EXPECT_EQ(reported,
            (std::vector<std::string>{"Fehler beim Allocieren von Speicher !",
                                      "Fehler beim Allocieren der verketteten Listen !"}));
}

}  // namespace
