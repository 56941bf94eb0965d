// kvx32's texts that are composed with a number or a name, in German and in
// English: the words around it follow the language.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/selection_dialog.h"
#include "kvx32/dialogs/status_dialog.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"
#include "resources/dialogs/status_ids.h"
#include "resources/strings/string_ids.h"
#include "resources/translations/translations.h"
#include "tests/support/qt_app.h"

namespace {

std::vector<std::string> reported;
void Record(const std::string& text) { reported.push_back(text); }

class ComposedTextsTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    TestApplication();
    InstallTextLanguage(BuiltInTranslations(), GetParam());
    previous_ = SetErrorReporter(&Record);
    reported.clear();
  }
  void TearDown() override {
    SetErrorReporter(previous_);
    ClearDialogAnswers();
    InstallTextLanguage(BuiltInTranslations(), "de");
  }
  bool English() const { return std::string(GetParam()) == "en"; }

  ErrorReporter previous_ = nullptr;
};

TEST_P(ComposedTextsTest, TheSelectionSummaryCountsNoneOneAndMoreFiles) {
  EXPECT_EQ(SelectionSummary(0, 0), English() ? "0 files,     0 KB" : "0 Datei  ,     0 KByte");
  EXPECT_EQ(SelectionSummary(1, 2048), English() ? "1 file,      2 KB" : "1 Datei  ,     2 KByte");
  EXPECT_EQ(SelectionSummary(3, 4095), English() ? "3 files,     3 KB" : "3 Dateien,     3 KByte");
}

TEST_P(ComposedTextsTest, AMessageEndsInAnExclamationOrInTheNameItNames) {
  ReportError(string_ids::kDiskFull, kNoDetail);
  ReportError(string_ids::kNoString, kNoDetail);  // built in, not a table text
  ReportError(string_ids::kOpenFailed, "A.TXT");
  const std::vector<std::string> english = {"Not enough free space on the disk!",
                                            "Error loading a string resource!",
                                            "Error opening file A.TXT"};
  const std::vector<std::string> german = {"Zu wenig freier Platz auf Datenträger !",
                                           "Fehler beim Laden einer StringRessource !",
                                           "Fehler beim Öffnen der Datei A.TXT"};
  EXPECT_EQ(reported, English() ? english : german);
}

// The outcome and what the two pictures then show, as the accessibility
// bridge reads them.
TEST_P(ComposedTextsTest, TheStatusOutcomeAndItsPicturesAreNamedInTheLanguage) {
  struct Outcome {
    bool cancel;
    std::string phase, left, right;
  };
  std::vector<Outcome> seen;
  for (const bool cancel : {false, true}) {
    SetDialogAnswer(status_ids::kDialog, [&seen, cancel](UiDialog& dialog) {
      auto* poll = new QTimer(&dialog);
      QObject::connect(poll, &QTimer::timeout, &dialog, [&seen, &dialog, poll, cancel] {
        if (!dialog.IsItemEnabled(status_ids::kClose)) return;
        poll->stop();
        seen.push_back({cancel, dialog.ItemText(status_ids::kPhase),
                        dialog.Item(status_ids::kPictureLeft)->accessibleName().toStdString(),
                        dialog.Item(status_ids::kPictureRight)->accessibleName().toStdString()});
        dialog.ClickItem(status_ids::kClose);
      });
      poll->start(10);
    });
    OperationRequest request;
    request.kind = OperationKind::kWipe;
    STATUSDLGPROC dialog(nullptr, request);
    dialog.SetEngine([cancel](STATUSDLGPROC& d) { d.SetCancelRequested(cancel); });
    dialog.RunModal();
  }
  ASSERT_EQ(seen.size(), 2u);
  if (English()) {
    EXPECT_EQ(seen[0].phase, "Completed successfully");
    EXPECT_EQ(seen[0].left + " / " + seen[0].right, "Closed lock / Check mark");
    EXPECT_EQ(seen[1].phase, "Operation cancelled");
    EXPECT_EQ(seen[1].left + " / " + seen[1].right, "Cross (left) / Cross (right)");
  } else {
    EXPECT_EQ(seen[0].phase, "Erfolgreich beendet");
    EXPECT_EQ(seen[0].left + " / " + seen[0].right, "Geschlossenes Schloss / Haken");
    EXPECT_EQ(seen[1].phase, "Operation abgebrochen");
    EXPECT_EQ(seen[1].left + " / " + seen[1].right, "Kreuz (links) / Kreuz (rechts)");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ComposedTextsTest, ::testing::Values("de", "en"));

}  // namespace
