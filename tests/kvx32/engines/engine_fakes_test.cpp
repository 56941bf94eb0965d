// The fakes that engine tests run the engines with: what they record and how
// their scripts answer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kvx32/base/report_error.h"
#include "resources/strings/string_ids.h"
#include "tests/kvx32/engines/fake_progress_sink.h"

namespace {

// Drives the sink through its base class, as an engine would, and reads the records from the fake
// itself.
TEST(EngineFakes, TheSinkRecordsInOrderAndCancelsAtTheScriptedReport) {
  FakeProgressSink fake;
  ProgressSink& sink = fake;
  // Reports count from 1, so the first Report below still returns false; the second sets the flag
  // and returns true.
  fake.cancelAtReport = 2;
  sink.ShowMethod(CipherMethod::kDes2);
  sink.SetFilesToProcess(1);
  sink.StartFile();
  sink.SetPhase("Chiffrieren");
  sink.SetCurrentFile("A.TXT");
  EXPECT_FALSE(sink.Report(100, 90, 10, 100, 10));
  sink.Suspend();
  sink.Resume();
  EXPECT_TRUE(sink.Report(100, 80, 20, 100, 20));
  EXPECT_TRUE(sink.CancelRequested());
  sink.SetErrorsOccurred(true);
  EXPECT_TRUE(fake.errorsOccurred);
  // Neither Report nor SetErrorsOccurred adds an event, so these seven entries are the whole list.
  EXPECT_EQ(fake.events,
            (std::vector<std::string>{"method:2", "files:1", "start", "phase:Chiffrieren",
                                      "file:A.TXT", "suspend", "resume"}));
  EXPECT_EQ(fake.reports.back(), (FakeProgressSink::ReportCall{100, 80, 20, 100, 20}));
}

TEST(EngineFakes, QuestionsAreAnsweredFromTheScriptAndOneTooManyFails) {
  ScriptedQuestions questions;
  questions.answers = {kQuestionAll, kWarningYes};
  EXPECT_EQ(questions.Ask("A.TXT ist schreibgeschützt. Trotzdem löschen ?"), kQuestionAll);
  EXPECT_EQ(questions.Warn("weiter ?"), kWarningYes);
  // The script holds two answers, so this third question finds it empty. The inner EXPECT_EQ has
  // to pass on the fallback, because the outer macro accepts exactly one failure.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(questions.AskOverwrite("B.TXT"), kQuestionNo),
                          "beyond the script");
  // A question is recorded before its answer is looked up, so the unanswered one counts too.
  EXPECT_EQ(questions.asked.size(), 3u);
}

TEST(EngineFakes, ReportedErrorsAreRecordedWithoutAWindow) {
  {
    RecordedErrors errors;
    EXPECT_EQ(ReportError(string_ids::kOpenFailed, "A.TXT"), 1);
    EXPECT_EQ(ReportError(14, " !"), 0);  // no message of that number
    EXPECT_EQ(RecordedErrors::Texts(),
              std::vector<std::string>{"Fehler beim Öffnen der Datei A.TXT"});
  }
  // The texts outlive the first recorder in a static list; constructing the second one is what
  // empties it.
  RecordedErrors again;
  EXPECT_TRUE(RecordedErrors::Texts().empty());
}

}  // namespace
