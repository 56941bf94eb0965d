// Command 201 of the main dialog on real files, every dialog of its chain
// answered as a user would: the encrypt list (15), the output directory
// (12), the question about an existing output (4), the password step and
// the status dialog (7).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>
#include <filesystem>

#include "core/sfx_layout.h"
#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/messages/error_window.h"
#include "platform/drives/drive_table.h"
#include "platform/ui/ui_controls.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/encrypt_list_ids.h"
#include "resources/dialogs/encrypt_password_ids.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/output_directory_ids.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/warning_ids.h"
#include "select/selection_list.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/kvx32/dialogs/status_fixture.h"
#include "tests/kvx32/engines/archive_contents.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
// The answered dialog types this password and ReadArchive opens the results with it, so a readable
// member also shows that the typed password reached the cipher.
constexpr char kPassword[] = "Sesam2";
// 2 to the power of 40 bytes, 1 TiB. The shift is done on a 64-bit value because it would overflow
// a 32-bit int.
constexpr std::int64_t kRoomy = std::int64_t{1} << 40;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The answers installed in SetUp run while the click on the encrypt button is being handled. When
// ClickItem returns, the whole chain has finished, and a test can check counters, recorded texts
// and output files at once. A test that needs another reaction installs its own answer for that
// dialog before the click.
class EncryptCommandTest : public SelectionDialogTest {
 protected:
  void SetUp() override {
    SelectionDialogTest::SetUp();
    RegisterGaugeClass();
    InstallWindowErrorReporter();
    // One drive, the scratch tree, so that the temporary archive is made
    // where the test can see it.
    UseFreeSpace(kRoomy);
    // Both fields get the same text so that the confirmation matches. The counter lets a test show
    // that a chain stopped before this step.
    SetDialogAnswer(encrypt_password_ids::kDialog, [this](UiDialog& dialog) {
      ++passwordAsked_;
      dialog.SetItemText(encrypt_password_ids::kPassword, kPassword);
      dialog.SetItemText(encrypt_password_ids::kConfirmation, kPassword);
      dialog.ClickItem(encrypt_password_ids::kOk);
    });
    SetDialogAnswer(status_ids::kDialog, [this](UiDialog& dialog) { CloseWhenDone(dialog); });
    // A test that sets its own answer for this dialog also gives up the counting, so
    // directoryAsked_ says nothing there.
    SetDialogAnswer(output_directory_ids::kDialog, [this](UiDialog& dialog) {
      ++directoryAsked_;
      PressOk(dialog);
    });
    // Nothing is handed over from the upper list by itself: the files have to be moved down before
    // OK, or the command ends there.
    SetDialogAnswer(encrypt_list_ids::kDialog, [](UiDialog& dialog) {
      dialog.ClickItem(encrypt_list_ids::kAllDown);
      dialog.ClickItem(encrypt_list_ids::kOk);
    });
    // The text is read before the click, while the dialog is still open. Yes is the default, so an
    // existing output is merged or overwritten unless a test answers otherwise.
    SetDialogAnswer(warning_ids::kDialog, [this](UiDialog& dialog) {
      warnings_.push_back(dialog.ItemText(warning_ids::kText));
      dialog.ClickItem(warning_ids::kYes);
    });
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
  }
  // The drive is the parent of the scratch root, the same directory that Temporaries() lists. A
  // test may call this again to make the drive small.
  void UseFreeSpace(std::int64_t bytes) {
    UseOneDrive(fs::path(Root()).parent_path().string(), bytes);
  }

  // The status dialog's outcome is read once its close button is there.
  void CloseWhenDone(UiDialog& dialog) { CloseStatusWhenDone(dialog, outcomes_); }

  // A selection of files below the root, to be encrypted into output.
  void Select(const std::vector<std::string>& names, const std::string& output) {
    // This two-argument Select hides the one of the base class, so the call has to name the base.
    SelectionDialogTest::Select(names);
    main_->SetItemText(main_ids::kOutputField, output);
  }

  // Returns the written content, so that a test can compare it with what comes out of the archive.
  // Other seeds and sizes tell an old version of a file from a new one.
  std::string Put(const std::string& name, std::size_t size, std::uint32_t seed) {
    const Bytes bytes = RandomBytes(size, seed);
    WriteFile(Path(name), bytes);
    return Text(bytes);
  }

  // Temporary archives left on the drive (its top, where they are made).
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    for (const std::string& name : ListDir(fs::path(Root()).parent_path().string())) {
      // rfind with position 0 can match only at the start, so this is a prefix test and does not
      // search the whole name.
      if (name.rfind("KX", 0) == 0) found.push_back(name);
    }
    return found;
  }

  // Counted only by the answer from SetUp; 0 after a click means the chain ended before the
  // password.
  int passwordAsked_ = 0;
  int directoryAsked_ = 0;
  std::vector<std::string> warnings_;
  // One list for all runs of a test, in order: back() is the latest run, and an empty list means
  // that no run got as far as a finished status dialog.
  std::vector<std::string> outcomes_;
};

TEST_F(EncryptCommandTest, OneFileByEveryMethodInBothFormats) {
  const std::string plain = Put("REPORT.TXT", 30000, 1);
  struct Case {
    int methodButton;
    CipherMethod method;
    bool selfDecrypting;
  };
  const Case cases[] = {
      {main_ids::kXor, CipherMethod::kSRotor, false}, {main_ids::kDes1, CipherMethod::kDes1, false},
      {main_ids::kDes2, CipherMethod::kDes2, true},   {main_ids::kDes3, CipherMethod::kDes3, true},
      {main_ids::kXor, CipherMethod::kSRotor, true},  {main_ids::kDes3, CipherMethod::kDes3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.selfDecrypting);
    Pick("REPORT.TXT");
    main_->Command(c.selfDecrypting ? main_ids::kFormatExe : main_ids::kFormatArchive);
    main_->ClickItem(c.methodButton);
    const std::string output = c.selfDecrypting ? "REPORT.EXE" : "REPORT.KX3";
    ASSERT_EQ(main_->ItemText(main_ids::kOutputField), output);
    main_->ClickItem(main_ids::kEncrypt);
    ASSERT_EQ(outcomes_.back(), "Erfolgreich beendet");
    // The password is wiped from its slot once the status dialog closes.
    EXPECT_TRUE(Slots().slot8.empty() && Slots().slot16.empty() && Slots().slot24.empty());
    const auto members =
        ReadArchive(Path(output), kPassword, c.selfDecrypting ? kSfxArchiveOffset : 0);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].name, "REPORT.TXT");
    EXPECT_EQ(members[0].method, c.method);
    EXPECT_EQ(members[0].plain, plain);
    if (c.selfDecrypting) {
      // The program decrypts itself where it is run.
      const std::string run = Path("run");
      fs::create_directories(run);
      fs::copy_file(Path(output), run + "/" + output);
      const RunResult r =
          RunProgram(run + "/" + output, {"./" + output, "d", "-q", "-k", kPassword}, run);
      EXPECT_EQ(ReadFile(run + "/REPORT.TXT"), plain) << r.out << r.err;
      fs::remove_all(run);
    }
    fs::remove(Path(output));
    // A single-file encryption ends with the dialog reset.
    EXPECT_EQ(main_->ItemText(main_ids::kOutputField), "");
    EXPECT_FALSE(main_->IsItemEnabled(main_ids::kEncrypt));
  }
  EXPECT_EQ(ListTree(Root()), std::vector<std::string>{"REPORT.TXT"});
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  EXPECT_TRUE(information_.empty());
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(EncryptCommandTest, TheChecksBeforeAnyDialog) {
  Put("A.TXT", 100, 2);
  struct Case {
    std::string output;
    std::string message;
  };
  const Case cases[] = {
      {"", "Geben Sie den Namen der Ausgabedatei ein !"},
      {std::string(252, 'n') + ".KX3", "Ungültiger Ausgabe Dateiname (länger als 255 Bytes) !"},
      {"sub/A.KX3", "Ungültiger Ausgabe Dateiname (ein Dateiname enthält kein \"/\") !"},
      {"..", "Ungültiger Ausgabe Dateiname (\".\" und \"..\" sind keine Dateinamen) !"},
  };
  for (const Case& c : cases) {
    Pick("A.TXT");
    main_->SetItemText(main_ids::kOutputField, c.output);
    information_.clear();
    main_->ClickItem(main_ids::kEncrypt);
    EXPECT_EQ(information_, std::vector<std::string>{c.message});
    EXPECT_EQ(main_->FocusItem(), main_ids::kOutputField);
  }
  // The input went missing after it was picked.
  Pick("A.TXT");
  main_->SetItemText(main_ids::kOutputField, "A.KX3");
  fs::remove(Path("A.TXT"));
  information_.clear();
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(information_, std::vector<std::string>{"Fehler beim Öffnen der Datei A.TXT"});
  EXPECT_EQ(main_->ListCount(main_ids::kFileList), 0) << "the file list is refreshed";
  EXPECT_EQ(directoryAsked_, 0);
  EXPECT_EQ(passwordAsked_, 0);
}

// The name proposed for a Linux name is taken as it stands, picked in the
// list or opened from the command line; one typed of 255 bytes is taken too.
TEST_F(EncryptCommandTest, LinuxNamesAreTaken) {
  struct Case {
    std::string input;
    std::string output;  // proposed, or typed when typed
    bool commandLine;
    bool typed;
  };
  const Case cases[] = {
      {"Bericht 2024.txt", "Bericht 2024.KX3", false, false},
      {"Grüße an Sie.tar.gz", "Grüße an Sie.tar.KX3", true, false},
      {"A.TXT", std::string(251, 'o') + ".KX3", false, true},
  };
  Settings().SFX = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    Put(c.input, 100, 11);
    if (c.commandLine) {
      main_->OpenCommandLineFile(Path(c.input));
    } else {
      Pick(c.input);
    }
    if (c.typed) main_->SetItemText(main_ids::kOutputField, c.output);
    ASSERT_EQ(main_->ItemText(main_ids::kOutputField), c.output);
    information_.clear();
    main_->ClickItem(main_ids::kEncrypt);
    EXPECT_EQ(information_, std::vector<std::string>{});
    EXPECT_EQ(ReadArchive(Path(c.output), kPassword).size(), 1u);
    fs::remove(Path(c.input));
  }
}

TEST_F(EncryptCommandTest, HveGivesANameWithoutDotTheDefaultExtension) {
  Put("A.TXT", 100, 3);
  Pick("A.TXT");
  main_->Command(main_ids::kFormatArchive);
  main_->SetItemText(main_ids::kOutputField, "LONGNAME");
  main_->ClickItem(main_ids::kEncrypt);
  // The archive is looked for under the completed name; the archive format chosen above decides
  // that the extension is KX3.
  EXPECT_EQ(ReadArchive(Path("LONGNAME.KX3"), kPassword).size(), 1u);
}

// The first run creates the archive with two members, the second offers only a new A.TXT. The
// result must hold the new A and the old B.
TEST_F(EncryptCommandTest, ASelectionIsAddedToAnExistingArchiveAfterTheQuestion) {
  Put("A.TXT", 1000, 4);
  Put("sub/B.TXT", 2000, 5);
  // Here the format comes from the setting, not from a format command of the dialog.
  Settings().SFX = false;
  Select({"A.TXT", "sub/B.TXT"}, "ARCHIV00.KX3");
  main_->ClickItem(main_ids::kEncrypt);  // the encrypt list offers both
  EXPECT_EQ(warnings_.size(), 0u);
  const auto first = ReadArchive(Path("ARCHIV00.KX3"), kPassword);
  ASSERT_EQ(first.size(), 2u);
  // The member name has a backslash, although the file was selected with a forward slash.
  EXPECT_EQ(first[1].name, "sub\\B.TXT");

  // 1500 bytes instead of 1000 and another seed, so the old content cannot be taken for the new.
  const std::string newA = Put("A.TXT", 1500, 6);
  Select({"A.TXT"}, "ARCHIV00.KX3");
  main_->ClickItem(main_ids::kEncrypt);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0], Path("ARCHIV00.KX3") +
                              " ist eine chiffrierte Datei. Alle selektierten Dateien werden "
                              "dieser Datei hinzugefügt, gleichnamige ersetzt !");
  const auto merged = ReadArchive(Path("ARCHIV00.KX3"), kPassword);
  ASSERT_EQ(merged.size(), 2u);
  // The replaced member keeps its place at index 0, and B is carried over equal to the member read
  // after the first run.
  EXPECT_EQ(merged[0].plain, newA);
  EXPECT_EQ(merged[1], first[1]);
  // The selection stays; the user is told it may hold the archive.
  EXPECT_TRUE(Operation().selectionPresent);
  ASSERT_EQ(information_.size(), 1u);
  EXPECT_EQ(information_[0].rfind("Warnung : Ihre aktuelle Datei-Auswahl", 0), 0u);
}

// The second run writes a program with B.TXT alone; A.TXT from the first run is gone. Comparing
// the whole list also shows that only one question was asked in two runs, the one for overwriting.
TEST_F(EncryptCommandTest, AnExistingSelfDecryptingProgramIsOverwrittenNeverMerged) {
  Put("A.TXT", 1000, 7);
  const std::string b = Put("B.TXT", 500, 8);
  Settings().SFX = true;
  Select({"A.TXT"}, "ARCHIV00.EXE");
  main_->ClickItem(main_ids::kEncrypt);
  Select({"B.TXT"}, "ARCHIV00.EXE");
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(warnings_,
            std::vector<std::string>{Path("ARCHIV00.EXE") + " existiert schon!  Überschreiben ?"});
  const auto members = ReadArchive(Path("ARCHIV00.EXE"), kPassword, kSfxArchiveOffset);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].plain, b);
}

// Two attempts on the same existing file: the first is stopped at the question, the second already
// at the encrypt list. The old content must survive both.
TEST_F(EncryptCommandTest, NoToTheQuestionOrACancelledListChangesNothing) {
  Put("A.TXT", 1000, 9);
  WriteFile(Path("OUT.KX3"), "not an archive");
  Select({"A.TXT"}, "OUT.KX3");
  // Takes the place of the answer from SetUp, so this question is not recorded in warnings_.
  SetDialogAnswer(warning_ids::kDialog, [](UiDialog& d) { d.ClickItem(warning_ids::kNo); });
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(passwordAsked_, 0);
  SetDialogAnswer(encrypt_list_ids::kDialog,
                  [](UiDialog& d) { d.ClickItem(encrypt_list_ids::kCancel); });
  main_->ClickItem(main_ids::kEncrypt);
  // The one count comes from the first click: the directory dialog opens before the question, and
  // the cancelled list of the second click ends the chain before it.
  EXPECT_EQ(directoryAsked_, 1);
  EXPECT_EQ(ReadFile(Path("OUT.KX3")), "not an archive");
  EXPECT_TRUE(outcomes_.empty());
}

// The information dialog opens on top of the encrypt list, once from the upper and once from the
// lower list. That gives two entries of "1000", the file's size in bytes.
TEST_F(EncryptCommandTest, ADoubleClickInTheEncryptListShowsTheFile) {
  Put("A.TXT", 1000, 9);
  Select({"A.TXT"}, "OUT.KX3");
  std::vector<std::string> shown;
  SetDialogAnswer(file_info_ids::kDialog, [&shown](UiDialog& info) {
    shown.push_back(info.ItemText(file_info_ids::kSize));
    info.ClickItem(file_info_ids::kOk);
  });
  SetDialogAnswer(encrypt_list_ids::kDialog, [](UiDialog& d) {
    d.DoubleClickListLine(encrypt_list_ids::kCandidates, 0);
    d.ClickItem(encrypt_list_ids::kAllDown);
    d.DoubleClickListLine(encrypt_list_ids::kChosen, 0);
    d.ClickItem(encrypt_list_ids::kCancel);
  });
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(shown, std::vector<std::string>(2, "1000"));
  EXPECT_TRUE(outcomes_.empty());
}

// Both amounts are cut to whole KByte: 20000 / 1024 is 19.5 and shows as 19, 10240 / 1024 shows as
// 10.
TEST_F(EncryptCommandTest, AFullDriveShowsMessageSixAndOpensTheDirectoryDialogAgain) {
  Put("A.TXT", 20000, 10);
  UseFreeSpace(10 * 1024);  // less than the work
  Pick("A.TXT");
  int opened = 0;
  SetDialogAnswer(output_directory_ids::kDialog, [&opened](UiDialog& d) {
    ++opened;
    EXPECT_EQ(d.ItemText(output_directory_ids::kWorkKByte), "19");
    EXPECT_EQ(d.ItemText(output_directory_ids::kFreeKByte), "10");
    // OK the first time brings the message and the dialog again. Cancel the second time is what
    // ends the loop, since the drive stays too small.
    if (opened == 1) {
      PressOk(d);
    } else {
      d.ClickItem(output_directory_ids::kCancel);
    }
  });
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(information_, std::vector<std::string>{"Zu wenig freier Platz auf Datenträger !"});
  // The test does not choose a format, so both possible output names are checked.
  EXPECT_FALSE(FileExists(Path("A.KX3")));
  EXPECT_FALSE(FileExists(Path("A.EXE")));
}

TEST_F(EncryptCommandTest, TheDirectoryDialogNamesTheOutputInTheBrowsedDirectory) {
  Put("A.TXT", 3000, 11);
  // Has to exist before the dialog opens, so that its list can offer [OUT].
  fs::create_directories(Path("OUT"));
  Pick("A.TXT");
  main_->Command(main_ids::kFormatArchive);
  SetDialogAnswer(output_directory_ids::kDialog, [this](UiDialog& d) {
    d.DoubleClickListLine(output_directory_ids::kDirList,
                          LineOf(d, output_directory_ids::kDirList, "[OUT]"));
    EXPECT_EQ(d.ItemText(output_directory_ids::kDirectory), Path("OUT"));
    PressOk(d);
    // Checked inside the answer, right after OK: browsing has changed the output's path, but the
    // working directory is the root again.
    EXPECT_EQ(Operation().outputName, Path("OUT/A.KX3"));
    EXPECT_EQ(fs::current_path(), fs::path(Root())) << "back where it opened";
  });
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(ReadArchive(Path("OUT/A.KX3"), kPassword).size(), 1u);
}

// A long path stays inside its field, shortened as ShortenPath shortens it.
TEST_F(EncryptCommandTest, TheDirectoryFieldShortensALongPathInsideItself) {
  const std::string deep = "Ein recht langer Verzeichnisname mit Umlauten äöü/und noch einer/Ziel";
  fs::create_directories(Path(deep));
  Put(deep + "/A.TXT", 100, 15);
  main_->OpenCommandLineFile(Path(deep + "/A.TXT"));
  std::string shown;
  SetDialogAnswer(output_directory_ids::kDialog, [&shown](UiDialog& d) {
    QWidget* field = d.Item(output_directory_ids::kDirectory);
    field->grab();  // paints it
    shown = field->property(kShownTextProperty).toString().toStdString();
    EXPECT_TRUE(
        QRect(QPoint(0, 0), d.size()).contains(QRect(field->mapTo(&d, QPoint()), field->size())));
    EXPECT_LE(field->fontMetrics().horizontalAdvance(QString::fromStdString(shown)),
              field->width());
    d.ClickItem(output_directory_ids::kCancel);
  });
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_NE(shown.find("/../"), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("/Ziel")) << shown;
  fs::current_path(Root());
}

// Moves files up and down and compares the summary line after each step, then checks that only the
// lower list reaches the archive.
TEST_F(EncryptCommandTest, TheEncryptListHandsOverTheLowerList) {
  Put("A.TXT", 3000, 12);
  Put("B.TXT", 2048, 13);
  Put("C.TXT", 1024, 14);
  Settings().SFX = false;
  Select({"A.TXT", "B.TXT", "C.TXT"}, "OUT.KX3");
  std::vector<std::string> summaries;
  SetDialogAnswer(encrypt_list_ids::kDialog, [&summaries, this](UiDialog& d) {
    using namespace encrypt_list_ids;
    EXPECT_EQ(d.ItemText(kOutput), "OUT.KX3");
    EXPECT_EQ(d.ListCount(kCandidates), 3);
    EXPECT_FALSE(d.IsItemEnabled(kAllUp));
    d.ClickItem(kAllDown);
    // The sizes are added first and then cut to whole KByte: 3000 + 2048 + 1024 = 6072 bytes show
    // as 5.
    summaries.push_back(d.ItemText(kSummary));
    d.ClickItem(kAllUp);
    summaries.push_back(d.ItemText(kSummary));
    // B and C, not next to each other after A goes: B first, then C.
    d.ListSetSel(kCandidates, 1, true);
    // Setting the selection from code is followed by the change notification that a user's click
    // would send, so that the dialog reacts to it.
    d.Command(kCandidates, kLbnSelChange);
    d.ClickItem(kMarkedDown);
    summaries.push_back(d.ItemText(kSummary));
    // Index 1 again, but another file: with B gone the upper list is A, C.
    d.ListSetSel(kCandidates, 1, true);
    d.Command(kCandidates, kLbnSelChange);
    d.ClickItem(kMarkedDown);
    summaries.push_back(d.ItemText(kSummary));
    EXPECT_EQ(ListLines(d, kCandidates).size(), 1u);
    // A file deleted after it was moved down is dropped at OK.
    fs::remove(Path("C.TXT"));
    d.ClickItem(kOk);
  });
  main_->ClickItem(main_ids::kEncrypt);
  EXPECT_EQ(summaries,
            (std::vector<std::string>{"3 Dateien,     5 KByte", "0 Datei  ,     0 KByte",
                                      "1 Datei  ,     2 KByte", "2 Dateien,     3 KByte"}));
  const auto members = ReadArchive(Path("OUT.KX3"), kPassword);
  // C.TXT was still counted in the last summary, but its deletion before OK leaves B.TXT alone.
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].name, "B.TXT");
}

// Two names with bytes outside ASCII must be readable on screen and still be stored byte for byte.
// Both ways into the command are tried: a selection through the encrypt list, and a single file
// picked in the main dialog.
TEST_F(EncryptCommandTest, FilesOfAnyBytesKeepTheirNamesInTheArchive) {
  Put(kLatin1Name, 100, 16);
  Put(kUtf8Name, 200, 17);
  Settings().SFX = false;
  Select({kUtf8Name, kLatin1Name}, "OUT.KX3");
  SetDialogAnswer(encrypt_list_ids::kDialog, [](UiDialog& d) {
    using namespace encrypt_list_ids;
    const std::vector<QString> shown = ShownLines(d, kCandidates);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].startsWith(kUtf8Shown));
    EXPECT_TRUE(shown[1].startsWith(kLatin1Shown));
    d.PickListLine(kCandidates, 1);
    d.ClickItem(kMarkedDown);
    d.ClickItem(kOk);
  });
  main_->ClickItem(main_ids::kEncrypt);
  ASSERT_EQ(outcomes_, std::vector<std::string>{"Erfolgreich beendet"});
  auto members = ReadArchive(Path("OUT.KX3"), kPassword);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].name, kLatin1Name);

  // The same file picked in the main dialog's file list, where it shows
  // readably too.
  main_->Command(command_ids::kNavigate);
  const std::vector<QString> files = ShownLines(*main_, main_ids::kFileList);
  EXPECT_NE(std::find(files.begin(), files.end(), kLatin1Shown), files.end());
  Pick(kLatin1Name);
  main_->SetItemText(main_ids::kOutputField, "ONE.KX3");
  main_->ClickItem(main_ids::kEncrypt);
  members = ReadArchive(Path("ONE.KX3"), kPassword);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].name, kLatin1Name);
}

// OK with nothing below is said, and the dialog stays for a choice.
TEST_F(EncryptCommandTest, AnEmptyLowerListIsSaidStartsNothingAndKeepsTheSelection) {
  Put("A.TXT", 3000, 15);
  Select({"A.TXT"}, "OUT.KX3");
  SetDialogAnswer(encrypt_list_ids::kDialog, [](UiDialog& d) {
    d.ClickItem(encrypt_list_ids::kOk);
    EXPECT_FALSE(d.Ended());
    d.ClickItem(encrypt_list_ids::kCancel);
  });
  information_.clear();
  main_->ClickItem(main_ids::kEncrypt);
  ASSERT_EQ(information_.size(), 1u);
  EXPECT_EQ(information_[0].rfind("Die untere Liste ist leer.", 0), 0u) << information_[0];
  EXPECT_EQ(directoryAsked_, 0);
  EXPECT_EQ(Selection().Count(), 1);
}

}  // namespace
