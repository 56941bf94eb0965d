// Commands 200 and 204 of the main dialog on real files, every dialog of
// their chains answered by control id: the decrypt list (13) and the wipe
// list (14), the output directory (12), the password (21), the questions
// (4, 11) and the status dialog (7). Archives come from kvd.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <set>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/dialogs/decrypt_list_dialog.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/messages/error_window.h"
#include "platform/drives/drive_table.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/decrypt_list_ids.h"
#include "resources/dialogs/decrypt_password_ids.h"
#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/output_directory_ids.h"
#include "resources/dialogs/question_ids.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/warning_ids.h"
#include "resources/dialogs/wipe_list_ids.h"
#include "select/display_line.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/kvx32/dialogs/status_fixture.h"
#include "tests/support/file_helpers.h"

namespace {

namespace fs = std::filesystem;
// Shared by the archives kvd writes and by the password dialogs' answers, so decryption finds the
// matching key.
constexpr char kKey[] = "Sesam2";

// Installs an answer for each dialog in the chains, so that one click on the main dialog runs a
// whole command. Tests steer the answers through the members: the two list functions, the queued
// question buttons and warnYes_. What the dialogs said is collected in asked_, warnings_ and
// outcomes_.
class DecryptWipeCommandsTest : public SelectionDialogTest {
 protected:
  void SetUp() override {
    SelectionDialogTest::SetUp();
    RegisterGaugeClass();
    InstallWindowErrorReporter();
    // The drive's root is the directory above the tree, so it covers both the tree and the source
    // directory beside it. 1 << 40 bytes is 1 TiB, enough that space never decides these tests.
    UseOneDrive(fs::path(Root()).parent_path().string(), std::int64_t{1} << 40);
    SetDialogAnswer(status_ids::kDialog,
                    [this](UiDialog& dialog) { CloseStatusWhenDone(dialog, outcomes_); });
    SetDialogAnswer(output_directory_ids::kDialog, [](UiDialog& dialog) { PressOk(dialog); });
    SetDialogAnswer(decrypt_password_ids::kDialogMasked, [](UiDialog& dialog) {
      dialog.SetItemText(decrypt_password_ids::kPassword, kKey);
      dialog.ClickItem(decrypt_password_ids::kOk);
    });
    // The answer calls through the member when the dialog opens, so a test can replace
    // onDecryptList_ after SetUp and still be heard. The wipe list works the same way.
    SetDialogAnswer(decrypt_list_ids::kDialog,
                    [this](UiDialog& dialog) { onDecryptList_(dialog); });
    SetDialogAnswer(wipe_list_ids::kDialog, [this](UiDialog& dialog) { onWipeList_(dialog); });
    SetDialogAnswer(question_ids::kDialog, [this](UiDialog& dialog) {
      asked_.push_back(dialog.ItemText(question_ids::kText));
      // Without a queued answer the question gets "Nein", so an unexpected question leaves the
      // existing file as it is. Queued buttons are used up front to back.
      const int button = answers_.empty() ? question_ids::kNo : answers_.front();
      if (!answers_.empty()) answers_.pop_front();
      dialog.ClickItem(button);
    });
    SetDialogAnswer(warning_ids::kDialog, [this](UiDialog& dialog) {
      warnings_.push_back(dialog.ItemText(warning_ids::kText));
      dialog.ClickItem(warnYes_ ? warning_ids::kYes : warning_ids::kNo);
    });
    // Made last, when the drive table, the gauge class and the answers are in place.
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
  }
  // An archive written by kvd from files of a directory beside the tree.
  void KvdArchive(const std::string& archive, const std::vector<std::string>& names, int method) {
    // Kept outside the tree, so the plain files do not show up when a test lists the root.
    const std::string source = fs::path(Root()).parent_path() / "source";
    // Both the source files and an archive of the same name are removed first, so nothing from an
    // earlier round gets into the new archive.
    fs::remove_all(source);
    fs::remove(Path(archive));
    // Each file's text contains its own member path, so a test can tell which member ended up
    // under which name, as with C.TXT holding "plain SUB/C.TXT".
    for (const std::string& name : names) WriteFile(source + "/" + name, "plain " + name);
    ASSERT_EQ(
        RunKvd({"e", "-r", "-m" + std::to_string(method), "-k", kKey, Path(archive), "*.*"}, source)
            .exitCode,
        0);
  }
  // By default everything is moved down and confirmed; tests that need a choice replace this.
  std::function<void(UiDialog&)> onDecryptList_ = [](UiDialog& dialog) {
    dialog.ClickItem(decrypt_list_ids::kAllDown);
    dialog.ClickItem(decrypt_list_ids::kOk);
  };
  std::function<void(UiDialog&)> onWipeList_ = [](UiDialog& dialog) {
    dialog.ClickItem(wipe_list_ids::kAllDown);
    dialog.ClickItem(wipe_list_ids::kOk);
  };
  std::deque<int> answers_;
  std::vector<std::string> asked_;
  bool warnYes_ = true;
  std::vector<std::string> warnings_;
  std::vector<std::string> outcomes_;
};

// Runs the same archive through methods 0 to 3, from picking it to the plain text, and checks
// after each that the main dialog is reset.
TEST_F(DecryptWipeCommandsTest, KvdArchivesOfEveryMethodDecryptIntoTheOutputDirectory) {
  for (int method = 0; method <= 3; ++method) {
    SCOPED_TRACE(method);
    KvdArchive("ARCH.KX3", {"A.TXT", "SUB/B.TXT"}, method);
    Pick("ARCH.KX3");
    ASSERT_TRUE(main_->IsItemEnabled(main_ids::kDecrypt));
    main_->ClickItem(main_ids::kDecrypt);
    ASSERT_EQ(outcomes_.back(), "Erfolgreich beendet");
    EXPECT_EQ(ReadFile(Path("A.TXT")), "plain A.TXT");
    EXPECT_EQ(ReadFile(Path("SUB/B.TXT")), "plain SUB/B.TXT");
    // Reset afterwards, back in the directory it started in.
    EXPECT_EQ(fs::current_path(), fs::path(Root()));
    EXPECT_FALSE(main_->IsItemEnabled(main_ids::kDecrypt));
    // The results must go before the next round, or it would meet existing files, and the unqueued
    // question would be answered "Nein".
    fs::remove(Path("A.TXT"));
    fs::remove_all(Path("SUB"));
  }
  EXPECT_TRUE(information_.empty());
}

// Marks rows 0 and 2 and leaves B.TXT behind. With the directories box unticked, SUB/C.TXT lands
// as C.TXT in the root, and A.TXT keeps its old text because the question is declined.
TEST_F(DecryptWipeCommandsTest, TheDecryptListChoosesMembersAndItsCheckBoxSetsCdr) {
  KvdArchive("ARCH.KX3", {"A.TXT", "B.TXT", "SUB/C.TXT"}, 1);
  WriteFile(Path("A.TXT"), "old");
  onDecryptList_ = [](UiDialog& dialog) {
    EXPECT_TRUE(dialog.IsButtonChecked(decrypt_list_ids::kCreateDirectories));
    const auto lines = ListLines(dialog, decrypt_list_ids::kCandidates);
    ASSERT_EQ(lines.size(), 3u);
    // A double click moves the marked lines down, another one back up.
    dialog.ListSetSel(decrypt_list_ids::kCandidates, 0, true);
    dialog.ListSetSel(decrypt_list_ids::kCandidates, 2, true);
    // The double click is on one line but moves both marked ones. Their texts have 11 and 15
    // bytes, which the summary shows as 0 KByte.
    dialog.DoubleClickListLine(decrypt_list_ids::kCandidates, 2);
    EXPECT_EQ(ListLines(dialog, decrypt_list_ids::kChosen).size(), 2u);
    EXPECT_EQ(dialog.ItemText(decrypt_list_ids::kSummary), "2 Dateien,     0 KByte");
    dialog.ClickItem(decrypt_list_ids::kCreateDirectories);
    dialog.ClickItem(decrypt_list_ids::kOk);
  };
  answers_ = {question_ids::kNo};
  Pick("ARCH.KX3");
  main_->ClickItem(main_ids::kDecrypt);
  EXPECT_FALSE(Settings().CDR);
  EXPECT_EQ(ReadFile(Path("A.TXT")), "old");  // "Nein" to the question
  EXPECT_EQ(ReadFile(Path("C.TXT")), "plain SUB/C.TXT");
  EXPECT_FALSE(fs::exists(Path("B.TXT")));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], "Die Datei mit dem Namen A.TXT existiert schon!  Überschreiben ?");
}

// Two names that look alike on screen but differ in bytes are told apart: rows are compared as
// shown, files by their raw names.
TEST_F(DecryptWipeCommandsTest, MemberNamesOfAnyBytesAreShownReadablyAndDecryptedByTheirBytes) {
  KvdArchive("ARCH.KX3", {kLatin1Name, kUtf8Name, "PLAIN.TXT"}, 1);
  onDecryptList_ = [](UiDialog& dialog) {
    using namespace decrypt_list_ids;
    const std::vector<QString> shown = ShownLines(dialog, kCandidates);
    ASSERT_EQ(shown.size(), 3u);
    // Sorted by what is shown; the escape shows as ^[, the bytes as Latin-1.
    EXPECT_EQ(shown[0].left(9), QStringLiteral("PLAIN.TXT"));
    // Both names begin with "ärger"; the sixth character decides, and "." sorts before "ÿ". That
    // puts the Latin-1 name last, at row 2, the row picked below.
    EXPECT_TRUE(shown[1].startsWith(kUtf8Shown));
    EXPECT_TRUE(shown[2].startsWith(kLatin1Shown));
    // The Latin-1 member alone, moved down and up and down again.
    dialog.PickListLine(kCandidates, 2);
    dialog.ClickItem(kMarkedDown);
    dialog.PickListLine(kChosen, 0);
    dialog.ClickItem(kMarkedUp);
    // The line moved back up must return to its sorted place with the same text, not to the end of
    // the list by chance of order.
    ASSERT_EQ(ShownLines(dialog, kCandidates), shown);
    dialog.PickListLine(kCandidates, 2);
    dialog.ClickItem(kMarkedDown);
    dialog.ClickItem(kOk);
  };
  // The file is there already: the question names it readably.
  WriteFile(Path(kLatin1Name), "old");
  answers_ = {question_ids::kYes};
  Pick("ARCH.KX3");
  main_->ClickItem(main_ids::kDecrypt);
  EXPECT_EQ(outcomes_, std::vector<std::string>{"Erfolgreich beendet"});
  EXPECT_EQ(ReadFile(Path(kLatin1Name)), "plain " + kLatin1Name);
  // Neither the UTF-8 twin nor PLAIN.TXT may appear: one member was chosen and one written.
  EXPECT_EQ(ListDir(Root()), (std::vector<std::string>{"ARCH.KX3", kLatin1Name}));
  // The literal is split after \x9C because "be" are hex digits too and would be read as part of
  // the escape.
  EXPECT_EQ(asked_,
            std::vector<std::string>{"Die Datei mit dem Namen " + kLatin1Shown.toStdString() +
                                     " existiert schon!  \xC3\x9C"
                                     "berschreiben ?"});
}

TEST_F(DecryptWipeCommandsTest, FilesOfAnyBytesAreWipedByTheirBytes) {
  // A picked file that has gone is named readably.
  WriteFile(Path(kLatin1Name), "a");
  Pick(kLatin1Name);
  fs::remove(Path(kLatin1Name));
  main_->ClickItem(main_ids::kWipe);
  EXPECT_EQ(information_, std::vector<std::string>{"Fehler beim \xC3\x96"
                                                   "ffnen der Datei \xE4rger\xFF^[[1m<9B>1m.TXT"});

  WriteFile(Path(kLatin1Name), "a");
  WriteFile(Path(kUtf8Name), "b");
  onWipeList_ = [](UiDialog& dialog) {
    using namespace wipe_list_ids;
    const std::vector<QString> shown = ShownLines(dialog, kCandidates);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].contains(kLatin1Shown)) << shown[0].toStdString();
    dialog.PickListLine(kCandidates, 0);
    dialog.ClickItem(kMarkedDown);
    dialog.ClickItem(kOk);
  };
  Select({kLatin1Name, kUtf8Name});
  main_->ClickItem(main_ids::kWipe);
  EXPECT_EQ(outcomes_, std::vector<std::string>{"Erfolgreich beendet"});
  EXPECT_EQ(ListDir(Root()), std::vector<std::string>{kUtf8Name});

  // A single file picked in the main dialog's file list.
  Pick(kUtf8Name);
  main_->ClickItem(main_ids::kWipe);
  EXPECT_TRUE(ListDir(Root()).empty());
}

TEST_F(DecryptWipeCommandsTest, DecryptOfAPlainFileOnlyResetsAndADamagedArchiveClosesTheList) {
  WriteFile(Path("PLAIN.TXT"), "text");
  Pick("PLAIN.TXT");
  ASSERT_EQ(main_->ItemText(main_ids::kOutputField), "PLAIN.EXE");
  // Sent as a command, not as a click, so the handler runs whatever the button's state. For a
  // plain file the proposed PLAIN.EXE is cleared and the buttons are reset.
  main_->Command(main_ids::kDecrypt);
  EXPECT_EQ(main_->ItemText(main_ids::kOutputField), "");
  EXPECT_FALSE(main_->IsItemEnabled(main_ids::kWipe));

  // An archive cut inside its first header: message 11, the list ends itself.
  KvdArchive("ARCH.KX3", {"A.TXT"}, 3);
  fs::resize_file(Path("ARCH.KX3"), 12);
  // The list dialog is run directly here, without a pick, so the input name it reads has to be set
  // by hand.
  Operation().inputName = Path("ARCH.KX3");
  // The list answer is still installed; the result 1 and the single message show how the dialog
  // ends on a header it cannot read.
  EXPECT_EQ(DECRYPTDLGPROC(main_.get()).RunModal(), 1);
  EXPECT_EQ(information_, std::vector<std::string>{"Ungültiger Dateiheader !"});
}

// Declines the warning once and accepts it once. The single outcome shows that the refusal never
// reached the status dialog, while two warnings show that both runs asked.
TEST_F(DecryptWipeCommandsTest, ASingleFileIsWipedAfterTheQuestionAndNoDirectoryGoes) {
  WriteFile(Path("GONE.TXT"), std::string(20000, 'g'));
  fs::create_directories(Path("EMPTY"));
  warnYes_ = false;
  Pick("GONE.TXT");
  main_->ClickItem(main_ids::kWipe);
  EXPECT_TRUE(fs::exists(Path("GONE.TXT")));
  warnYes_ = true;
  // Picked again, because the main dialog does not keep the file after a declined command.
  Pick("GONE.TXT");
  main_->ClickItem(main_ids::kWipe);
  EXPECT_EQ(outcomes_, std::vector<std::string>{"Erfolgreich beendet"});
  EXPECT_EQ(ListDir(Root()), std::vector<std::string>{"EMPTY"});
  ASSERT_EQ(warnings_.size(), 2u);
  EXPECT_EQ(
      warnings_[0],
      "GONE.TXT  ist nach dieser Operation unwiederbringlich verloren! Trotzdem fortsetzen ?");
}

TEST_F(DecryptWipeCommandsTest, ASelectionIsWipedThroughItsListWithItsEmptyDirectories) {
  WriteFile(Path("DIR/A.TXT"), "a");
  WriteFile(Path("DIR/B.TXT"), "b");
  WriteFile(Path("KEPT.TXT"), "k");
  // OK with nothing moved down is said, and Cancel then wipes nothing.
  onWipeList_ = [](UiDialog& dialog) {
    dialog.ClickItem(wipe_list_ids::kOk);
    EXPECT_FALSE(dialog.Ended());
    dialog.ClickItem(wipe_list_ids::kCancel);
  };
  Select({"DIR/A.TXT", "DIR/B.TXT"});
  main_->ClickItem(main_ids::kWipe);
  EXPECT_TRUE(outcomes_.empty());
  EXPECT_TRUE(fs::exists(Path("DIR/A.TXT")));
  ASSERT_EQ(information_.size(), 1u);
  EXPECT_EQ(information_[0].rfind("Die untere Liste ist leer.", 0), 0u) << information_[0];
  information_.clear();

  onWipeList_ = [](UiDialog& dialog) {
    EXPECT_TRUE(dialog.IsButtonChecked(wipe_list_ids::kRemoveDirectories));
    EXPECT_EQ(ListLines(dialog, wipe_list_ids::kCandidates).size(), 2u);
    dialog.ClickItem(wipe_list_ids::kAllDown);
    dialog.ClickItem(wipe_list_ids::kOk);
  };
  main_->ClickItem(main_ids::kWipe);
  EXPECT_EQ(outcomes_, std::vector<std::string>{"Erfolgreich beendet"});
  EXPECT_EQ(ListTree(Root()), std::vector<std::string>{"KEPT.TXT"});
  EXPECT_FALSE(Operation().selectionPresent);
}

// The transfers read "markierte", "alles", "alles", "markierte": each tells
// the accessibility bridge which way it moves.
TEST_F(DecryptWipeCommandsTest, TheTransfersTellTheBridgeWhichWayTheyMove) {
  WriteFile(Path("A.TXT"), "a");
  // A set, so two buttons sharing one description would leave three entries and fail the
  // comparison with four.
  std::set<std::string> descriptions;
  onWipeList_ = [&](UiDialog& dialog) {
    for (int id : {wipe_list_ids::kMarkedDown, wipe_list_ids::kAllDown, wipe_list_ids::kAllUp,
                   wipe_list_ids::kMarkedUp})
      descriptions.insert(dialog.Item(id)->accessibleDescription().toStdString());
    dialog.ClickItem(wipe_list_ids::kCancel);
  };
  Select({"A.TXT"});
  main_->ClickItem(main_ids::kWipe);
  EXPECT_EQ(descriptions,
            (std::set<std::string>{
                "Alle Zeilen in die obere Liste", "Alle Zeilen in die untere Liste",
                "Markierte Zeilen in die obere Liste", "Markierte Zeilen in die untere Liste"}));
  EXPECT_TRUE(fs::exists(Path("A.TXT")));
}

// Unlike in the decrypt list, a double click here opens the file's information and moves nothing,
// in the upper list and in the lower one.
TEST_F(DecryptWipeCommandsTest, ADoubleClickInTheWipeListShowsTheFileAndWipesNothing) {
  WriteFile(Path("DIR/A.TXT"), "a");
  std::vector<std::string> shown;
  SetDialogAnswer(file_info_ids::kDialog, [&shown](UiDialog& info) {
    shown.push_back(info.ItemText(file_info_ids::kPath));
    info.ClickItem(file_info_ids::kOk);
  });
  onWipeList_ = [](UiDialog& dialog) {
    dialog.DoubleClickListLine(wipe_list_ids::kCandidates, 0);
    dialog.ClickItem(wipe_list_ids::kAllDown);
    dialog.DoubleClickListLine(wipe_list_ids::kChosen, 0);
    dialog.ClickItem(wipe_list_ids::kCancel);
  };
  Select({"DIR/A.TXT"});
  main_->ClickItem(main_ids::kWipe);
  // Two equal entries, one for each list, with the path shortened by the same call with 45 that is
  // expected of the dialog.
  EXPECT_EQ(shown, std::vector<std::string>(2, ShortenPath(Path("DIR/A.TXT"), 45)));
  EXPECT_TRUE(fs::exists(Path("DIR/A.TXT")));
}

// One click on encrypt runs two operations, the encryption and then the wipe, so two outcomes are
// expected. The last part decrypts the archive to show that the wiped texts can be recovered from
// it.
TEST_F(DecryptWipeCommandsTest, WacWipesTheSelectionJustEncryptedAndItsArchiveDecrypts) {
  Settings().WAC = true;
  Settings().NDW = true;
  Settings().SFX = false;
  WriteFile(Path("IN/A.TXT"), "a");
  WriteFile(Path("IN/B.TXT"), "b");
  // SetUp has no answers for the two encrypt dialogs, so this test adds them; the password is the
  // one the decrypt answer types later.
  SetDialogAnswer(encrypt_list_ids::kDialog, [](UiDialog& dialog) {
    dialog.ClickItem(encrypt_list_ids::kAllDown);
    dialog.ClickItem(encrypt_list_ids::kOk);
  });
  SetDialogAnswer(encrypt_password_ids::kDialog, [](UiDialog& dialog) {
    dialog.SetItemText(encrypt_password_ids::kPassword, kKey);
    dialog.SetItemText(encrypt_password_ids::kConfirmation, kKey);
    dialog.ClickItem(encrypt_password_ids::kOk);
  });
  Select({"IN/A.TXT", "IN/B.TXT"});
  // Set after Select, which changes the main dialog's state, so that this output name is the one
  // encrypt finds.
  main_->SetItemText(main_ids::kOutputField, "SAFE.KX3");
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(outcomes_, (std::vector<std::string>{"Erfolgreich beendet", "Erfolgreich beendet"}));
  // The IN directory went with its files, so the archive is all that is left.
  EXPECT_EQ(ListTree(Root()), std::vector<std::string>{"SAFE.KX3"});

  // The archive kvx32 wrote decrypts again, under its members' paths.
  Pick("SAFE.KX3");
  main_->ClickItem(main_ids::kDecrypt);
  EXPECT_EQ(outcomes_.back(), "Erfolgreich beendet");
  // IN no longer existed, so decrypting had to create it again from the member paths.
  EXPECT_EQ(ReadFile(Path("IN/A.TXT")), "a");
  EXPECT_EQ(ReadFile(Path("IN/B.TXT")), "b");
}

}  // namespace
