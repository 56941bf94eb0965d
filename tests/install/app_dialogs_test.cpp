// The installer's dialogs and status calls, offscreen, driven by control id.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "install/engine/install_copy.h"
#include "install/program/copy_error.h"
#include "install/program/destination.h"
#include "install/program/disk_prompt.h"
#include "install/program/install_dialog.h"
#include "install/program/installer.h"
#include "install/program/progman_groups.h"
#include "install/program/progress_bar.h"
#include "platform/drives/drive_table.h"
#include "platform/progman/program_manager.h"
#include "platform/ui/ui_services.h"
#include "resources/install/copy_error_ids.h"
#include "resources/install/disk_prompt_ids.h"
#include "resources/install/install_ids.h"
#include "resources/install/message_box_ids.h"
#include "resources/install/progress_ids.h"
#include "tests/support/qt_app.h"
#include "tests/support/text_language.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Disk 1 is the source directory itself and disk 2 a directory beside it. The quoted text after
// the comma is the label the disk prompt shows.
constexpr std::string_view kInf =
    "[Daten]\nDir=/opt/kryvox\n[Fenster]\nTitel=\"Kryvox Setup\"\n"
    "[Disketten]\n1=.,\"Diskette 1\"\n2=../DISK2,\"Kryvox Diskette 2\"\n";

class InstallDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
  // The answers capture test locals by reference, so they must be gone before the next test opens
  // a dialog with the same id.
  void TearDown() override { ClearDialogAnswers(); }
};

TEST_F(InstallDialogsTest, InstallDialogOffersTheDefaultAndAsksBeforeQuitting) {
  const InfFile inf = InfFile::FromBytes(kInf);
  int questions = 0;
  // The counter makes the first question answer No and the second Yes, so one handler covers both
  // the refused and the confirmed cancel.
  SetDialogAnswer(message_box_ids::kQuestionDialog, [&questions](UiDialog& box) {
    box.ClickItem(++questions == 1 ? message_box_ids::kNo : message_box_ids::kYes);
  });
  // RunModal returns only when the dialog has ended, so the whole conversation must be registered
  // beforehand. The question box opens from inside ClickItem, while this handler is still running.
  SetDialogAnswer(install_ids::kDialog, [](UiDialog& dialog) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(install_ids::kDirectory));
    EXPECT_EQ(edit->text(), "/opt/kryvox");
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    // The accessibility bridge finds the field by its label.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
              "Kopieren nach:");
    EXPECT_EQ(dialog.windowTitle(), "Kryvox für Windows Version 3.2 - Installation");
    dialog.ClickItem(install_ids::kCancel);  // No: the dialog stays
    EXPECT_FALSE(dialog.Ended());
    dialog.ClickItem(install_ids::kCancel);  // Yes
  });
  INSTALLDLGPROC dialog(inf, nullptr);
  // A confirmed cancel ends the dialog with 0.
  EXPECT_EQ(dialog.RunModal(), 0);
  EXPECT_EQ(questions, 2);
}

TEST_F(InstallDialogsTest, CaptionsReadFensterTitelFromTheInf) {
  // The second INF has no [Fenster] section, so the caption falls back to the key's own name,
  // Fenster.Titel.
  for (const auto& [inf, caption] :
       {std::pair{InfFile::FromBytes(kInf), "Kryvox Setup"},
        std::pair{InfFile::FromBytes("[Disketten]\n2=x,y\n"), "Fenster.Titel"}}) {
    std::string label, path, shown;
    SetDialogAnswer(disk_prompt_ids::kDialog, [&](UiDialog& dialog) {
      shown = dialog.windowTitle().toStdString();
      dialog.SetItemText(disk_prompt_ids::kPath, "/media/disk2");
      dialog.ClickItem(disk_prompt_ids::kOk);
    });
    // The disk number is passed as a character, '2' and not 2, just as the status call for a
    // missing disk passes it.
    DISKDLGPROC prompt(inf, '2', "/src/DISK2", nullptr);
    // OK ends the prompt with 2, the same value CopyStatus later returns to have the copy try the
    // typed path.
    EXPECT_EQ(prompt.RunModal(), 2);
    EXPECT_EQ(shown, caption);
    EXPECT_EQ(prompt.Path(), "/media/disk2");
  }
}

// The INF stays German; what the dialogs take from it is shown translated.
TEST_F(InstallDialogsTest, InEnglishTheDiskPromptShowsTheInfsTextsInEnglish) {
  const auto inf = InfFile::Load(KRYVOX_DIST_DIR "/DISK1/KVX32G.INF");
  ASSERT_TRUE(inf);
  std::vector<std::string> shown;
  {
    const TextLanguage english("en");
    SetDialogAnswer(disk_prompt_ids::kDialog, [&](UiDialog& dialog) {
      shown = {dialog.windowTitle().toStdString(), dialog.ItemText(disk_prompt_ids::kNeeds),
               dialog.ItemText(disk_prompt_ids::kLabel)};
      dialog.ClickItem(disk_prompt_ids::kCancel);
    });
    DISKDLGPROC prompt(*inf, '2', "/src/DISK2", nullptr);
    EXPECT_EQ(prompt.RunModal(), 1);
  }
  EXPECT_THAT(shown, ElementsAre("Kryvox for Windows 3.2 Installation",
                                 "The installation needs the following disk", "Kryvox Disk 2"));
}

TEST_F(InstallDialogsTest, CopyErrorTexts) {
  struct Case {
    int code;
    int64_t free;
    std::string text;
  } cases[] = {
      {2, -1, "Datei nicht gefunden\n/d/kvx32"},
      {7, -1, "DOS Fehler #7\n/d/kvx32"},
      {50, -1, "Netzwerkfehler\n/d/kvx32"},
      {29, 1 << 20, "Schreibfehler\n/d/kvx32"},
      {29, 100,
       "Schreibfehler\nPlattenplatz reicht für vollständige Installation nicht aus. Beenden Sie "
       "die Installation und löschen Sie einige Dateien um diesen Platz zu erhöhen !/d/kvx32"},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyErrorText(c.code, "/d/kvx32", c.free), c.text);
}

TEST_F(InstallDialogsTest, FreeSpaceIsCheckedOnTheDestinationsDrive) {
  // Drive C is mapped to the root directory with 5000 bytes free, so the checks below do not
  // depend on the machine's real disk.
  InstallDriveTable(std::make_unique<FakeDriveTable>(
      std::vector<FakeDriveTable::Entry>{{Drive{'C', "/", kDriveFixed}, 5000}}));
  EXPECT_EQ(DestinationDirectory("c:\\kvx"), "/kvx");
  // Blanks around the path and the trailing backslash are dropped, while the case of the directory
  // name is kept because the file system distinguishes it.
  EXPECT_EQ(DestinationDirectory(" C:\\KVX\\ "), "/KVX");
  // The number is read up to the first character that is not a digit: 6000 is more than the 5000
  // free. The next line shows that an exact fit is enough.
  EXPECT_FALSE(HasRoomFor(DestinationDirectory("c:\\kvx"), "6000 Bytes"));
  EXPECT_TRUE(HasRoomFor(DestinationDirectory("C:\\KVX"), "5000"));
  // Missing or not a number: any free space suffices.
  EXPECT_TRUE(HasRoomFor("/kvx", ""));
  EXPECT_TRUE(HasRoomFor("/kvx", "viel"));
  // A drive whose free space cannot be determined has no room, even when the INF asks for none.
  InstallDriveTable(std::make_unique<FakeDriveTable>(
      std::vector<FakeDriveTable::Entry>{{Drive{'C', "/", kDriveFixed}, std::nullopt}}));
  EXPECT_FALSE(HasRoomFor("/kvx", ""));
  InstallDriveTable(nullptr);
  setenv("HOME", "/home/user", 1);
  EXPECT_EQ(DestinationDirectory("~/.local/share/kryvox/"), "/home/user/.local/share/kryvox");
  // A long name comes through whole, with no fixed buffer length cutting it.
  EXPECT_EQ(DestinationDirectory("/" + std::string(300, 'd')), "/" + std::string(300, 'd'));
}

TEST_F(InstallDialogsTest, ProgressBarTextAndColours) {
  RegisterProgressBarClass(false);
  PROWNDPROC bar(nullptr, false);
  bar.resize(200, 24);
  // The number is padded to three places, so the text keeps its width from 0 to 100.
  EXPECT_EQ(bar.PercentText(), "  0%");
  // Two steps of one in a range of four give 2 / 4, or 50%.
  bar.Message(kProSetRange, 4);
  bar.Message(kProAdvance, 1);
  bar.Message(kProAdvance, 1);
  EXPECT_EQ(bar.PercentText(), " 50%");
  // At 50% the filled part of the 200 pixel bar ends near x = 100. The samples at x = 10 and x =
  // 190 lie well to either side, and y = 4 keeps them near the top edge, away from the centred
  // text.
  const QImage half = bar.grab().toImage();
  EXPECT_EQ(half.pixelColor(10, 4), QColor(Qt::blue));
  EXPECT_EQ(half.pixelColor(190, 4), QColor(Qt::white));
  // Position 9 lies beyond the range of 4 and is held at the maximum.
  bar.Message(kProSetPosition, 9);
  EXPECT_EQ(bar.PercentText(), "100%");
  EXPECT_EQ(bar.value(), bar.maximum());
  // An empty range must not lead to a division by zero; the bar counts as full.
  bar.Message(kProSetRange, 0);
  EXPECT_EQ(bar.PercentText(), "100%");
  // The second constructor argument selects the monochrome bar, which fills in black where the
  // other one fills in blue.
  PROWNDPROC mono(nullptr, true);
  mono.resize(200, 24);
  mono.Message(kProSetPosition, 50);
  EXPECT_EQ(mono.grab().toImage().pixelColor(10, 4), QColor(Qt::black));
}

TEST_F(InstallDialogsTest, ProgressDialogNestsItsOpens) {
  const InfFile inf = InfFile::FromBytes(kInf);
  RegisterProgressBarClass(false);
  ProgressDialog progress(inf, nullptr);
  progress.Open();
  progress.SetLine(1, "eins");
  // The line and the bar get values here so that the second Open below can be seen to reset them.
  progress.Advance(30);
  EXPECT_EQ(progress.Dialog()->windowTitle(), "Kryvox Setup");
  // No static text stands above the bar; it is named by what it shows.
  QAccessibleInterface* bar =
      QAccessible::queryAccessibleInterface(progress.Dialog()->Item(progress_ids::kBar));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(QAccessible::Name), "Fortschritt");
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  // A nested Open keeps the dialog but clears its lines and sets the bar back to 0. Two opens need
  // two closes: the first leaves the dialog visible, the second destroys it.
  progress.Open();
  EXPECT_EQ(progress.Dialog()->ItemText(progress_ids::kLine1), "");
  EXPECT_EQ(progress.Bar()->Position(), 0);
  progress.Close();
  ASSERT_NE(progress.Dialog(), nullptr);
  EXPECT_TRUE(progress.Dialog()->isVisible());
  progress.Close();
  EXPECT_EQ(progress.Dialog(), nullptr);
}

TEST_F(InstallDialogsTest, StatusCallsOfTheInstaller) {
  Installer installer(InfFile::FromBytes(kInf), "/src/DISK1");
  installer.Progress().Open();
  std::string entry = "2:KVX32G.HL_,Hilfe";
  EXPECT_EQ(installer.CopyStatus(kStatusSelect, 0, entry), 1);
  std::string skipped = "1:*LIESMICH";
  EXPECT_EQ(installer.CopyStatus(kStatusSelect, 1, skipped), 0);
  EXPECT_EQ(installer.CopyStatus(kStatusProgress, kProgressBefore, entry), 1);
  EXPECT_EQ(installer.Progress().Dialog()->ItemText(progress_ids::kLine2), "Kopieren von  Hilfe");
  EXPECT_EQ(installer.CopyStatus(kStatusProgress, kProgressAfter, entry), 1);
  EXPECT_EQ(installer.Progress().Bar()->Position(), 1);

  // The disk prompt: the typed path goes back and becomes the source.
  std::string label;
  SetDialogAnswer(disk_prompt_ids::kDialog, [&label](UiDialog& dialog) {
    label = dialog.ItemText(disk_prompt_ids::kLabel);
    EXPECT_EQ(dialog.ItemText(disk_prompt_ids::kPath), "/src/DISK2");
    dialog.SetItemText(disk_prompt_ids::kPath, "/media/kvx");
    dialog.ClickItem(disk_prompt_ids::kOk);
  });
  std::string directory = "/src/DISK2";
  EXPECT_EQ(installer.CopyStatus(kStatusMissing, '2', directory), 2);
  EXPECT_EQ(label, "Kryvox Diskette 2");
  EXPECT_EQ(directory, "/media/kvx");
  EXPECT_EQ(installer.Context().sourceDirectory, "/media/kvx");
  SetDialogAnswer(disk_prompt_ids::kDialog,
                  [](UiDialog& dialog) { dialog.ClickItem(disk_prompt_ids::kCancel); });
  EXPECT_EQ(installer.CopyStatus(kStatusMissing, '2', directory), 1);

  // The copy error dialog's three answers; Escape and the close button
  // answer as Abbrechen.
  for (const auto& [button, answer] :
       {std::pair{copy_error_ids::kRetry, 2}, std::pair{copy_error_ids::kIgnore, 1},
        std::pair{copy_error_ids::kAbort, 0}, std::pair{-1, 0}, std::pair{-2, 0}}) {
    const int id = button;
    SetDialogAnswer(copy_error_ids::kDialog, [id](UiDialog& dialog) {
      if (id == -1) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog.focusWidget(), &escape);
      } else if (id == -2) {
        dialog.close();
      } else {
        dialog.ClickItem(id);
      }
      if (!dialog.Ended()) dialog.ClickItem(copy_error_ids::kRetry);  // not to hang
    });
    std::string path = "/d/kvx32";
    EXPECT_EQ(installer.CopyStatus(kStatusError, 2, path), answer) << id;
  }
}

TEST_F(InstallDialogsTest, F3AndCancelAskTheQuitQuestion) {
  Installer installer(InfFile::FromBytes(kInf), "/src/DISK1");
  installer.Progress().Open();
  std::string entry = "1:kvx32";
  int asked = 0;
  SetDialogAnswer(message_box_ids::kQuestionDialog, [&asked](UiDialog& box) {
    ++asked;
    box.ClickItem(message_box_ids::kNo);
  });
  // The key press is posted, not sent, so it waits in the event queue until CopyStatus lets events
  // through. That is why the question is counted only after the status call. Qt owns and deletes a
  // posted event, so it must come from new.
  auto pressF3 = [&installer] {
    QApplication::postEvent(installer.Progress().Dialog(),
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier));
  };
  pressF3();
  // No: the copy goes on.
  EXPECT_EQ(installer.CopyStatus(kStatusProgress, kProgressAfter, entry), 1);
  EXPECT_EQ(asked, 1);
  EXPECT_NE(installer.Progress().Dialog(), nullptr);

  SetDialogAnswer(message_box_ids::kQuestionDialog, [&asked](UiDialog& box) {
    ++asked;
    box.ClickItem(message_box_ids::kYes);
  });
  // The button asks at once, without waiting for a status call. Yes posts the quit and closes the
  // progress dialog.
  installer.Progress().Dialog()->ClickItem(progress_ids::kCancel);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(installer.QuitPosted());
  EXPECT_EQ(installer.Progress().Dialog(), nullptr);
  // With the quit posted, the next status call returns 0 so that the copy engine stops, though no
  // dialog is left to update.
  EXPECT_EQ(installer.CopyStatus(kStatusProgress, kProgressAfter, entry), 0);
}

// Records the execute strings and acknowledges them all.
class RecordingProgman : public ProgramManager {
 public:
  // Only a reference is kept, so the log must outlive this object. The test declares the log first
  // and uninstalls the manager before it leaves.
  explicit RecordingProgman(std::vector<std::string>& log) : log_(log) {}
  bool Execute(std::string_view commands) override {
    log_.emplace_back(commands);
    return true;
  }

 private:
  std::vector<std::string>& log_;
};

TEST_F(InstallDialogsTest, ProgmanGroupsSendsEveryCommandInOrder) {
  std::vector<std::string> log;
  InstallProgramManager(std::make_unique<RecordingProgman>(log));
  const InfFile inf = InfFile::FromBytes(
      "[Gruppe]\nKryvox\nExtras,1\n"
      "[Kryvox]\n\"Kryvox 32\",bin\\kvx32.exe,kvx32.svg,0\nKVD,kvd,,2\nBad,..\n"
      "[Extras]\nHilfe,KVX32G.HLP\n");
  RegisterProgressBarClass(false);
  ProgressDialog progress(inf, nullptr);
  DdeClient dde;
  EXPECT_TRUE(ProgmanGroups(inf, "/opt/kvx", progress, dde).empty());
  InstallProgramManager(nullptr);
  EXPECT_THAT(log,
              ElementsAre("[deletegroup(Kryvox)]", "[creategroup(Kryvox für Windows 3.2)]",
                          "[additem(/opt/kvx/kvx32.exe,\"Kryvox 32\",/opt/kvx/kvx32.svg,0)]",
                          "[additem(/opt/kvx/kvd,\"KVD\",,2)]", "[deletegroup(Extras)]",
                          "[creategroup(Kryvox für Windows 3.2)]",
                          "[additem(/opt/kvx/KVX32G.HLP,\"Hilfe\",,0)]", "[showgroup(Kryvox,2)]",
                          "[creategroup(Extras)]", "[exitprogman(1)]"));
  EXPECT_EQ(progress.Nesting(), 0);
}

// A destination with a quote cannot be passed to the Program Manager: its
// items are left out, and the completion message says which.
TEST_F(InstallDialogsTest, ItemsThatCannotBePassedAreNamedInTheCompletionMessage) {
  std::vector<std::string> log;
  InstallProgramManager(std::make_unique<RecordingProgman>(log));
  const InfFile inf = InfFile::FromBytes(
      "[Gruppe]\nKryvox\n[Kryvox]\n\"Kryvox 32\",kvx32.exe,kvx32.svg,0\nKVD,kvd,,2\n");
  RegisterProgressBarClass(false);
  ProgressDialog progress(inf, nullptr);
  DdeClient dde;
  const std::vector<std::string> leftOut = ProgmanGroups(inf, "/opt/k\"vx", progress, dde);
  InstallProgramManager(nullptr);
  EXPECT_EQ(leftOut, (std::vector<std::string>{"Kryvox 32", "KVD"}));
  EXPECT_THAT(log, Not(Contains(HasSubstr("additem"))));
  EXPECT_EQ(CompletionText({}, leftOut),
            "Kryvox für Windows 3.2 Installation vollständig.\n\nFolgende Menüeinträge wurden "
            "ausgelassen, da ihr Pfad ein \" enthält:\nKryvox 32\nKVD");
}

}  // namespace
