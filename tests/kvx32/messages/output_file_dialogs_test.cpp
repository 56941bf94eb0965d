// CreateOutputFile asking through the real message dialogs, answered by
// control id when they open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kvx32/messages/dialog_overwrite_prompt.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/question_ids.h"
#include "tests/support/config_home.h"
#include "tests/support/qt_app.h"

namespace fs = std::filesystem;

namespace {

// Each test registers its answers first and then calls Create; the texts the dialogs showed gather
// in shown_ in the order they opened.
class OutputFileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    fs::current_path(root_);
  }
  // The registered answers capture this, so they must be gone before the fixture is.
  void TearDown() override { ClearDialogAnswers(); }
  void Answer(int number, int textId, int button) {
    SetDialogAnswer(number, [this, textId, button](UiDialog& dialog) {
      // The text is read before the click, because the click may close the dialog.
      shown_.push_back(dialog.ItemText(textId));
      dialog.ClickItem(button);
    });
  }
  // Creates the file empty, as a decryption of nothing would.
  int Create(const std::string& name) {
    // A negative result, such as kOutputSkipped, is passed on with nothing installed. Otherwise
    // the descriptor is already closed on return, so callers may test its sign but not use it.
    PendingOutput output;
    int fd = CreateOutputFile(root_.string() + "/", name, rules_, output);
    if (fd >= 0) {
      EXPECT_EQ(InstallOutputFile(output, fd), 0);
      close(fd);
    }
    return fd;
  }

  ConfigHome home_;
  // Order matters from here on: root_ is taken from home_, and rules_ holds the addresses of
  // question_ and prompt_.
  const fs::path root_ = home_.root();
  bool question_ = true;
  DialogOverwritePrompt prompt_{nullptr};
  OutputFileRules rules_{&question_, "/proc/self/exe", {}, &prompt_};
  std::vector<std::string> shown_;
};

TEST_F(OutputFileDialogsTest, TheQuestionNamesTheFileAndItsAnswersCount) {
  std::ofstream("A.TXT") << "old";
  std::ofstream("B.TXT") << "old";
  // After a no, the three bytes of "old" must still be there.
  Answer(question_ids::kDialog, question_ids::kText, question_ids::kNo);  // "&Nein"
  EXPECT_EQ(Create("A.TXT"), kOutputSkipped);
  EXPECT_EQ(fs::file_size("A.TXT"), 3u);
  Answer(question_ids::kDialog, question_ids::kText, question_ids::kAll);  // "&Alle"
  EXPECT_GE(Create("A.TXT"), 0);
  EXPECT_EQ(fs::file_size("A.TXT"), 0u);
  // The answer "all" comes back through the pointer in rules_ and switches the question off for
  // later files.
  EXPECT_FALSE(question_);
  EXPECT_GE(Create("B.TXT"), 0);  // asked no more
  // The answer for "all" is still registered when B.TXT is created, so a third question would be
  // answered unnoticed; the count of two shows that none came.
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0], "Die Datei mit dem Namen A.TXT existiert schon!  Überschreiben ?");
}

TEST_F(OutputFileDialogsTest, TheArchiveBeingReadIsSkippedWithItsMessage) {
  std::ofstream("IN.KX3") << "archive";
  rules_.archivePath = root_ / "IN.KX3";
  // Only the information dialog gets an answer here: the file exists, yet the overwrite question
  // must not come up for the archive itself.
  Answer(information_ids::kDialog, information_ids::kText, information_ids::kOk);
  EXPECT_EQ(Create("IN.KX3"), kOutputSkipped);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0],
            "Die Eingabedatei kann nicht auf sich selbst kopiert werden und wird übersprungen !");
  // The 7 bytes of "archive" show that the input wasn't truncated.
  EXPECT_EQ(fs::file_size("IN.KX3"), 7u);
}

}  // namespace
