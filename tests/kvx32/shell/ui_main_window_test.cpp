// kvx32 started as a user starts it, offscreen: start-up defaults, closing,
// picking files and archives, browsing, hints and the command line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTextBrowser>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/help_path.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/shell/main_window.h"
#include "platform/drives/drive_table.h"
#include "platform/help/help_window.h"
#include "platform/profile/private_profile.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/setup_ids.h"
#include "resources/help/help_contexts.h"
#include "tests/support/config_home.h"
#include "tests/support/file_helpers.h"
#include "tests/support/qt_app.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace main_ids;

class MainWindowTest : public ::testing::Test {
 protected:
  // The configuration home and the working directory lie in one scratch
  // directory; the home goes back to the start directory and removes it.
  void SetUp() override {
    fs::create_directories(home_.root() / "work" / "sub1");
    fs::create_directories(home_.root() / "work" / "Sub2");
    fs::current_path(home_.root() / "work");
    work_ = fs::current_path();
    Operation() = OperationState{};
    SetDialogAnswer(information_ids::kDialog, [this](UiDialog& d) {
      infoTexts_.push_back(d.ItemText(information_ids::kText));
      d.ClickItem(information_ids::kOk);
    });
  }
  void TearDown() override {
    window_.reset();
    QCoreApplication::processEvents();
    ClearDialogAnswers();
    InstallDriveTable(nullptr);
  }

  void SetIni(const char* key, const char* value) {
    WritePrivateProfileString("KVX32", key, value, "KVX32.INI");
  }
  std::string Ini(const char* key) {
    return GetPrivateProfileString("KVX32", key, "<none>", 256, "KVX32.INI");
  }

  MAINDLGPROC& Start(const std::string& commandLine = "") {
    window_ = StartKvx32(commandLine);
    EXPECT_NE(window_, nullptr);
    return *window_->MainDialog();
  }

  std::vector<std::string> Lines(int listId) {
    std::vector<std::string> lines;
    auto& dialog = *window_->MainDialog();
    for (int i = 0; i < dialog.ListCount(listId); ++i) lines.push_back(dialog.ListText(listId, i));
    return lines;
  }

  void Pick(const std::string& name) {
    auto& dialog = *window_->MainDialog();
    const int line = dialog.ListFindExact(kFileList, name);
    ASSERT_GE(line, 0) << name;
    dialog.PickListLine(kFileList, line);
  }

  void OpenDirectory(const std::string& line) {
    auto& dialog = *window_->MainDialog();
    const int index = dialog.ListFindExact(kDirList, line);
    ASSERT_GE(index, 0) << line;
    dialog.DoubleClickListLine(kDirList, index);
  }

  // The application first: it points XDG_CONFIG_HOME at a directory of its
  // own when it is made, and the home must come after it.
  QApplication& app_ = TestApplication();
  ConfigHome home_;
  fs::path work_;
  std::unique_ptr<WNDPROC> window_;
  std::vector<std::string> infoTexts_;
};

TEST_F(MainWindowTest, StartWithoutIniGivesTheBuiltInDefaults) {
  MAINDLGPROC& dialog = Start();
  EXPECT_EQ(Settings().L, 0);
  EXPECT_EQ(Settings().T, 0);
  EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(window_->windowTitle(), QString::fromUtf8("Kryvox für Windows"));
  EXPECT_TRUE(dialog.IsButtonChecked(kDes3));  // DES III
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes3);
  EXPECT_TRUE(dialog.IsButtonChecked(kFormatExe));  // EXE
  EXPECT_FALSE(dialog.IsButtonChecked(kFormatArchive));
  EXPECT_EQ(Settings().DAE, "KX3");
  EXPECT_EQ(Settings().DAN, "ARCHIV");
  EXPECT_EQ(dialog.ItemText(kInputField), "*.*");
  EXPECT_EQ(dialog.ItemText(kOutputField), "*.EXE");
  for (int id : {kDecrypt, kEncrypt, kWipe}) EXPECT_FALSE(dialog.IsItemEnabled(id)) << id;
  EXPECT_EQ(dialog.ItemText(kPathField), work_.string());
  // The associations name this program.
  EXPECT_EQ(GetProfileString("EXTENSIONS", "KX3", "", 512), ProgramFilePath().string() + " ^.KX3");
  EXPECT_EQ(GetProfileString("EXTENSIONS", "KX2", "", 512), ProgramFilePath().string() + " ^.KX2");
}

TEST_F(MainWindowTest, StoredMethodAndFormatAreShown) {
  SetIni("DEA", "0");
  SetIni("SFX", "0");
  SetIni("L", "40");
  SetIni("T", "30");
  MAINDLGPROC& dialog = Start();
  EXPECT_TRUE(dialog.IsButtonChecked(kXor));  // XOR
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kSRotor);
  EXPECT_TRUE(dialog.IsButtonChecked(kFormatArchive));
  EXPECT_EQ(dialog.ItemText(kOutputField), "*.KX3");
  EXPECT_EQ(window_->pos(), QPoint(40, 30));
}

// A menu item is enabled exactly when the button of its command is; Setup's
// default format shows in the main dialog as soon as Setup ends.
TEST_F(MainWindowTest, MenuItemsAndFormatButtonsFollowTheState) {
  WriteFile(work_ / "Bericht 2024.txt", "text");
  SetIni("SFX", "1");
  MAINDLGPROC& dialog = Start();
  std::vector<std::pair<QAction*, int>> shared;
  for (QAction* action : window_->menuBar()->findChildren<QAction*>()) {
    const int id = action->data().toInt();
    if (id != 0 && dialog.HasItem(id)) shared.emplace_back(action, id);
  }
  ASSERT_EQ(shared.size(), 6u);  // Auswählen, Chiffrieren, DeChiffrieren, Wipe, Setup, Beenden
  auto expectInStep = [&](const char* when) {
    for (const auto& [action, id] : shared)
      EXPECT_EQ(action->isEnabled(), dialog.IsItemEnabled(id)) << when << " " << id;
  };
  expectInStep("at start");
  EXPECT_FALSE(dialog.IsItemEnabled(kEncrypt));
  Pick("Bericht 2024.txt");
  expectInStep("a file picked");
  EXPECT_TRUE(dialog.IsItemEnabled(kEncrypt));
  Operation().selectionPresent = true;
  dialog.Command(kSelection);
  expectInStep("a selection present");
  EXPECT_FALSE(dialog.IsItemEnabled(kSelectFiles));

  Operation().selectionPresent = false;
  dialog.Command(kSelection);
  Pick("Bericht 2024.txt");
  ASSERT_EQ(dialog.ItemText(kOutputField), "Bericht 2024.EXE");
  SetDialogAnswer(setup_ids::kDialog, [](UiDialog& setup) {
    setup.ClickItem(setup_ids::kFormatArchive);
    setup.ClickItem(setup_ids::kOk);
  });
  dialog.Command(kSetup);
  EXPECT_TRUE(dialog.IsButtonChecked(kFormatArchive));
  EXPECT_FALSE(dialog.IsButtonChecked(kFormatExe));
  EXPECT_EQ(dialog.ItemText(kOutputField), "Bericht 2024.KX3");
}

TEST_F(MainWindowTest, ClosingStoresPositionAndWithSwdTheLastDirectory) {
  Start();
  window_->move(120, 80);
  window_->close();
  EXPECT_EQ(Ini("L"), "120");
  EXPECT_EQ(Ini("T"), "80");
  EXPECT_EQ(Ini("LWD"), "<none>");

  SetIni("SWD", "1");
  Start();
  OpenDirectory("[sub1]");
  window_->Command(command_ids::kExit);  // "&Beenden"
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Ini("LWD"), (work_ / "sub1").string());

  // The next start begins there.
  fs::current_path(work_);
  MAINDLGPROC& dialog = Start();
  EXPECT_EQ(fs::current_path(), work_ / "sub1");
  EXPECT_EQ(dialog.ItemText(kPathField), (work_ / "sub1").string());
}

TEST_F(MainWindowTest, PickingAnArchiveSelectsItsMethod) {
  WriteFile(work_ / "SECRET.KX3", std::string("\x01\x02-DE2-rest of the archive", 26));
  MAINDLGPROC& dialog = Start();
  dialog.ClickItem(kXor);  // the user chose XOR before
  Pick("SECRET.KX3");
  EXPECT_EQ(dialog.ItemText(kInputField), "SECRET.KX3");
  EXPECT_TRUE(dialog.IsButtonChecked(kDes2));  // DES II
  EXPECT_FALSE(dialog.IsButtonChecked(kXor));
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes2);
  EXPECT_TRUE(Operation().inputIsArchive);
  EXPECT_TRUE(dialog.IsButtonChecked(kEncrypted));  // "Chiffriert"
  EXPECT_FALSE(dialog.IsButtonChecked(kOriginal));
  EXPECT_TRUE(dialog.IsItemEnabled(kDecrypt));
  EXPECT_TRUE(dialog.IsItemEnabled(kWipe));
  EXPECT_FALSE(dialog.IsItemEnabled(kEncrypt));
  EXPECT_FALSE(dialog.IsItemEnabled(kOutputField));
  EXPECT_EQ(dialog.ItemText(kSizeField), "26");
}

TEST_F(MainWindowTest, PickingAPlainFileResetsTheMethodFromDea) {
  WriteFile(work_ / "report.1995.txt", "plain text, no signature");
  WriteFile(work_ / "tiny", "-DE3");  // too short to hold a signature
  struct tm when {};
  when.tm_year = 95, when.tm_mon = 2, when.tm_mday = 15, when.tm_hour = 12;
  const utimbuf times{std::mktime(&when), std::mktime(&when)};
  ::utime((work_ / "report.1995.txt").c_str(), &times);
  WriteProfileString("intl", "iDate", "2");

  MAINDLGPROC& dialog = Start();
  dialog.ClickItem(kDes1);  // DES chosen by hand
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes1);
  Pick("report.1995.txt");
  EXPECT_TRUE(dialog.IsButtonChecked(kDes3));
  EXPECT_FALSE(dialog.IsButtonChecked(kDes1));
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes3);
  EXPECT_TRUE(dialog.IsButtonChecked(kOriginal));  // "Original"
  EXPECT_FALSE(Operation().inputIsArchive);
  EXPECT_EQ(dialog.ItemText(kOutputField), "report.1995.EXE");
  EXPECT_EQ(dialog.ItemText(kSizeField), "24");
  EXPECT_EQ(dialog.ItemText(kDateField), "1995/03/15");
  EXPECT_TRUE(dialog.IsItemEnabled(kEncrypt));
  EXPECT_TRUE(dialog.IsItemEnabled(kWipe));
  EXPECT_FALSE(dialog.IsItemEnabled(kDecrypt));

  // The output format buttons rename the output.
  dialog.ClickItem(kFormatArchive);
  EXPECT_FALSE(Settings().SFX);
  EXPECT_EQ(dialog.ItemText(kOutputField), "report.1995.KX3");
  Pick("tiny");
  EXPECT_TRUE(dialog.IsButtonChecked(kOriginal));
  EXPECT_EQ(dialog.ItemText(kOutputField), "tiny.KX3");
}

TEST_F(MainWindowTest, DatesFollowTheDateOrderWithinTheYearsOfDos) {
  struct tm when {};
  when.tm_year = 95, when.tm_mon = 2, when.tm_mday = 15, when.tm_hour = 12;
  WriteFile(work_ / "march.txt", "x");
  const utimbuf march{std::mktime(&when), std::mktime(&when)};
  ::utime((work_ / "march.txt").c_str(), &march);
  WriteFile(work_ / "epoch.txt", "x");
  const utimbuf epoch{0, 0};  // a wiped file's time
  ::utime((work_ / "epoch.txt").c_str(), &epoch);
  struct Case {
    const char* order;
    const char* march;
    const char* epoch;
  };
  for (const Case& c :
       {Case{"0", "03/15/1995", "01/01/1980"}, Case{"1", "15/03/1995", "01/01/1980"},
        Case{"2", "1995/03/15", "1980/01/01"}}) {
    WriteProfileString("intl", "iDate", c.order);
    MAINDLGPROC& dialog = Start();
    Pick("march.txt");
    EXPECT_EQ(dialog.ItemText(kDateField), c.march) << c.order;
    Pick("epoch.txt");
    EXPECT_EQ(dialog.ItemText(kDateField), c.epoch) << c.order;
  }
}

// The value fields keep their width: a size of twelve or thirteen digits
// moves none of the groups beside them.
// Controls no static text stands before are named all the same, before and
// after a file is picked; the file list keeps the name of its label.
TEST_F(MainWindowTest, TheListsAndValueFieldsAreNamedForTheAccessibilityBridge) {
  WriteFile(work_ / "small.txt", "x");
  MAINDLGPROC& dialog = Start();
  struct Case {
    int id;
    const char* name;
    QAccessible::Role role;
  };
  const Case cases[] = {{kDirList, "Verzeichnisse", QAccessible::List},
                        {kFileList, "Dateien in:", QAccessible::List},
                        {kSizeField, "Größe:", QAccessible::StaticText},
                        {kDateField, "Datum:", QAccessible::StaticText}};
  for (bool picked : {false, true}) {
    if (picked) Pick("small.txt");
    for (const Case& c : cases) {
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(dialog.Item(c.id));
      ASSERT_NE(item, nullptr) << c.name;
      EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(c.name)) << picked;
      EXPECT_EQ(item->role(), c.role) << c.name;
    }
  }
  EXPECT_EQ(dialog.ItemText(kSizeField), "1") << "the value stays the visible text";
}

TEST_F(MainWindowTest, ALongSizeMovesNoGroup) {
  WriteFile(work_ / "small.txt", "x");
  std::error_code error;
  WriteFile(work_ / "big.dat", "");
  fs::resize_file(work_ / "big.dat", 9'999'999'999'999, error);
  if (error) GTEST_SKIP() << "no sparse file of 10 TB here: " << error.message();
  MAINDLGPROC& dialog = Start();
  auto places = [&] {
    QCoreApplication::processEvents();  // the layouts settle
    std::vector<QRect> rects;
    for (int id : {kOriginal, kSizeField, kDateField, kDes1, kXor, kFormatExe, kExit}) {
      QWidget* item = dialog.Item(id);
      rects.push_back(QRect(item->mapTo(window_.get(), QPoint(0, 0)), item->size()));
    }
    return rects;
  };
  Pick("small.txt");
  const std::vector<QRect> before = places();
  Pick("big.dat");
  EXPECT_EQ(dialog.ItemText(kSizeField), "9999999999999");
  EXPECT_EQ(places(), before);
}

// A pipe in the file list is shown like any entry; picking it neither waits
// for a writer nor counts it as an archive.
TEST_F(MainWindowTest, PickingAPipeDoesNotHang) {
  ASSERT_EQ(::mkfifo((work_ / "pipe").c_str(), 0600), 0);
  MAINDLGPROC& dialog = Start();
  Pick("pipe");
  EXPECT_EQ(dialog.ItemText(kInputField), "pipe");
  EXPECT_TRUE(dialog.IsButtonChecked(kOriginal));
  EXPECT_FALSE(Operation().inputIsArchive);
  EXPECT_TRUE(infoTexts_.empty());
}

TEST_F(MainWindowTest, NavigationWithMasksAndParentDirectory) {
  for (const char* name : {"a.txt", "B.TXT", "c.doc", "README"}) WriteFile(work_ / name, "x");
  WriteFile(work_ / "sub1" / "inner.txt", "x");
  WriteFile(work_ / "sub1" / "other.bin", "x");
  MAINDLGPROC& dialog = Start();
  EXPECT_EQ(Lines(kFileList), (std::vector<std::string>{"a.txt", "B.TXT", "c.doc", "README"}));
  // The parent first, the subdirectories without regard to case, the drives.
  const auto dirs = Lines(kDirList);
  ASSERT_GE(dirs.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(dirs.begin(), dirs.begin() + 4),
            (std::vector<std::string>{"[..]", "[sub1]", "[Sub2]", "[-c-]"}));

  // A mask typed by the program into 240 and Enter (command 1).
  dialog.SetItemText(kInputField, "*.txt");
  dialog.Command(command_ids::kNavigate);
  EXPECT_EQ(Lines(kFileList), (std::vector<std::string>{"a.txt", "B.TXT"}));
  EXPECT_EQ(dialog.ItemText(kInputField), "*.txt");

  // Into a directory and back up; the mask stays.
  OpenDirectory("[sub1]");
  EXPECT_EQ(fs::current_path(), work_ / "sub1");
  EXPECT_EQ(Lines(kFileList), (std::vector<std::string>{"inner.txt"}));
  EXPECT_EQ(dialog.ItemText(kInputField), "*.txt");
  EXPECT_EQ(dialog.ItemText(kPathField), (work_ / "sub1").string());
  OpenDirectory("[..]");
  EXPECT_EQ(fs::current_path(), work_);
  EXPECT_EQ(dialog.ItemText(kInputField), "*.txt");

  // A mask with a directory part that does not exist changes nothing.
  dialog.SetItemText(kInputField, "nowhere/*.*");
  dialog.Command(command_ids::kNavigate);
  EXPECT_EQ(fs::current_path(), work_);
  EXPECT_EQ(Lines(kFileList), (std::vector<std::string>{"a.txt", "B.TXT"}));

  // A directory name without a mask is entered with the current mask.
  dialog.SetItemText(kInputField, "sub1");
  dialog.Command(command_ids::kNavigate);
  EXPECT_EQ(fs::current_path(), work_ / "sub1");
  EXPECT_EQ(dialog.ItemText(kInputField), "*.txt");
}

TEST_F(MainWindowTest, DoubleClickOnADriveChangesToIt) {
  WriteFile(work_ / "Sub2" / "on-d.txt", "x");
  std::vector<FakeDriveTable::Entry> drives{{{'C', "/", kDriveFixed}, 1 << 20},
                                            {{'D', work_ / "Sub2", kDriveFixed}, 1 << 20}};
  InstallDriveTable(std::make_unique<FakeDriveTable>(drives));
  MAINDLGPROC& dialog = Start();
  const auto dirs = Lines(kDirList);
  EXPECT_EQ(std::vector<std::string>(dirs.end() - 2, dirs.end()),
            (std::vector<std::string>{"[-c-]", "[-d-]"}));
  OpenDirectory("[-d-]");
  EXPECT_EQ(fs::current_path(), work_ / "Sub2");
  EXPECT_EQ(Lines(kFileList), (std::vector<std::string>{"on-d.txt"}));
  EXPECT_EQ(dialog.ItemText(kInputField), "*.*");
}

TEST_F(MainWindowTest, HintLineFollowsMouseAndMenu) {
  MAINDLGPROC& dialog = Start();
  auto hover = [&](int id) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(dialog.Item(id), &enter);
    return dialog.ItemText(kHintLine);
  };
  EXPECT_EQ(hover(kEncrypt), "Ausgewählte Dateien chiffrieren ");
  EXPECT_EQ(hover(kDes3), "Markiert, wenn Dateien nach Dreifach-DES (de) chiffriert werden sollen");
  EXPECT_EQ(hover(kSizeField), "Betätigen Sie die Taste F1 um weitere Hilfe zu erhalten !");
  // Highlighting the menu's own actions.
  auto highlight = [&](int id) {
    for (QAction* popup : window_->menuBar()->actions()) {
      for (QAction* item : popup->menu()->actions()) {
        if (item->data().toInt() == id) {
          item->hover();
          emit window_->menuBar()->hovered(item);  // the bar reports it as well
        }
      }
    }
    return dialog.ItemText(kHintLine);
  };
  EXPECT_EQ(highlight(command_ids::kExit), "Kryvox für Windows beenden");
  EXPECT_EQ(highlight(command_ids::kHelpSelect), "Hilfe zum Thema Dateien auswählen");
  EXPECT_EQ(highlight(command_ids::kScreenLock), "Verriegelt den Bildschirm");
  emit window_->menuBar()->hovered(window_->menuBar()->actions().front());  // a popup title
  EXPECT_EQ(dialog.ItemText(kHintLine), std::string(60, ' '));
}

TEST_F(MainWindowTest, CommandLineFileBecomesTheInput) {
  WriteFile(work_ / "sub1" / "X.KX3", std::string("\0\0-DE3-", 7));
  MAINDLGPROC& dialog = Start((work_ / "sub1" / "X.KX3").string());
  EXPECT_EQ(fs::current_path(), work_ / "sub1");
  EXPECT_EQ(dialog.ItemText(kInputField), "X.KX3");
  EXPECT_TRUE(dialog.IsButtonChecked(kDes3));
  EXPECT_TRUE(dialog.IsButtonChecked(kEncrypted));
  EXPECT_EQ(dialog.ItemText(kPathField), (work_ / "sub1").string());
  EXPECT_TRUE(infoTexts_.empty());

  Start((work_ / "gone" / "Y.KX3").string());
  ASSERT_EQ(infoTexts_.size(), 1u);
  EXPECT_EQ(infoTexts_[0], "Kann nicht in das ausgewählte Directory wechseln, Abbruch ...");
}

// An entry of the list that cannot be opened (here a link to nothing, which
// no rights can open) is reported with message 3 and its name.
TEST_F(MainWindowTest, UnreadableInputIsReported) {
  fs::create_symlink(work_ / "nothing-here", work_ / "locked.dat");
  Start();
  Pick("locked.dat");
  ASSERT_EQ(infoTexts_.size(), 1u);
  EXPECT_EQ(infoTexts_[0], "Fehler beim Öffnen der Datei locked.dat");
}

TEST_F(MainWindowTest, HelpCommandsOpenAndClosingReleasesTheHelpFile) {
  Start();
  // F1 in a dialog asks for its context; the program opens its help file.
  ASSERT_EQ(HelpBrowser(), nullptr);
  RequestHelp(help_contexts::kSetup);
  ASSERT_NE(HelpBrowser(), nullptr);
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QString::fromUtf8("Kryvox")));
  // F1 in the main window is command 900, the main window's help.
  auto* f1 = window_->findChild<QShortcut*>();
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
  emit f1->activated();
  EXPECT_NE(HelpBrowser(), nullptr);
  window_->Command(command_ids::kHelpSelect);
  EXPECT_NE(HelpBrowser(), nullptr);
  // The page on using help is the file installed beside the program.
  window_->Command(command_ids::kHelpOnHelp);
  ASSERT_NE(HelpBrowser(), nullptr);
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QString::fromUtf8("Im Hilfefenster")));
  window_->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(HelpBrowser(), nullptr);
}

// Without a reachable window system the program ends with exit code 0 and
// no window, and says why on standard error.
TEST(Kvx32Program, WithoutADisplayEndsWithExitCodeZeroAndSaysWhy) {
  const fs::path program = ProgramFilePath().parent_path() / "kvx32";
  ASSERT_TRUE(fs::exists(program));
  const ScratchDir scratch;
  const fs::path output = scratch / "said.txt";
  struct Case {
    const char* environment;
    const char* lastLine;
  };
  const Case cases[] = {
      {"-u DISPLAY", "kvx32: no window system can be reached (DISPLAY is not set)"},
      // A display that names no server: the window system's start fails.
      {"DISPLAY=:197", "kvx32: no window system can be reached"},
  };
  for (const Case& c : cases) {
    const std::string command = std::string("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                                c.environment + " '" + program.string() + "' > '" +
                                output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.environment;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.environment;
    std::ifstream said(output);
    std::string line, last;
    while (std::getline(said, line)) last = line;
    EXPECT_EQ(last, c.lastLine) << c.environment;
  }
}

}  // namespace
