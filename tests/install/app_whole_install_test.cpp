// The whole installer, run offscreen on the built distribution into a
// scratch directory with a scratch XDG tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QMimeDatabase>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/sfx_layout.h"
#include "install/program/installer.h"
#include "platform/progman/program_manager.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"
#include "resources/install/copy_error_ids.h"
#include "resources/install/disk_prompt_ids.h"
#include "resources/install/install_ids.h"
#include "resources/install/message_box_ids.h"
#include "resources/translations/translations.h"
#include "tests/support/file_helpers.h"
#include "tests/support/program_runner.h"
#include "tests/support/qt_app.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kDist = KRYVOX_DIST_DIR;
const std::string kGroupId = "progman-kryvox-fuer-windows-3-2";

// The type GIO's file information gives a file, as GNOME's file manager sees it.
std::string GioContentType(const fs::path& file) {
  const RunResult info = RunProgram(
      "/usr/bin/gio", {"gio", "info", "-a", "standard::content-type", file}, file.parent_path());
  constexpr std::string_view kKey = "standard::content-type: ";
  const std::size_t at = info.out.find(kKey);
  if (at == std::string::npos) return info.out + info.err;
  const std::size_t start = at + kKey.size();
  return info.out.substr(start, info.out.find('\n', start) - start);
}

class WholeInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    start = fs::current_path();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"}) {
      const char* value = getenv(name);
      saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("HOME", dir.path().c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    InstallProgramManager(nullptr);
    fs::current_path(kDist + "/DISK1");
  }
  void TearDown() override {
    fs::current_path(start);
    for (const auto& [name, value] : saved) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    ClearDialogAnswers();
    InstallTextLanguage(BuiltInTranslations(), "de");
  }

  // Runs the installer: dialog 11 gets the destination, the completion
  // message is confirmed, and any other dialog is noted and cancelled.
  int Install(const std::string& destination) {
    SetDialogAnswer(install_ids::kDialog, [this, destination](UiDialog& dialog) {
      destinationDialog = {
          dialog.windowTitle().toStdString(), dialog.ItemText(install_ids::kHeading),
          dialog.ItemText(install_ids::kCopyTo), dialog.ItemText(install_ids::kCancel)};
      dialog.SetItemText(install_ids::kDirectory, destination);
      dialog.ClickItem(install_ids::kOk);
    });
    SetDialogAnswer(message_box_ids::kInformationDialog, [this](UiDialog& dialog) {
      completion = dialog.ItemText(message_box_ids::kText);
      completionCaption = dialog.windowTitle().toStdString();
      dialog.ClickItem(message_box_ids::kOk);
    });
    SetDialogAnswer(0, [this](UiDialog& dialog) {
      unexpected.push_back(dialog.Number());
      dialog.EndDialog(0);
    });
    return RunInstaller();
  }

  ScratchDir dir;
  fs::path start;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  // Caption, heading, the field's label and the Cancel button of dialog 11.
  std::vector<std::string> destinationDialog;
  std::string completion, completionCaption;
  std::vector<int> unexpected;
};

TEST_F(WholeInstallTest, InstallsAWorkingKryvoxWithItsMenuAndFileTypes) {
  ASSERT_TRUE(FileExists(kDist + "/DISK1/kvx-install"));
  // Longer than the 64 characters a destination once had.
  // Its parent is missing too: it is made, as mkdir -p makes it.
  const std::string parent = dir / "a-directory-name-longer-than-the-sixty-four-characters-of-old";
  const std::string dest = parent + "/kryvox";
  ASSERT_GT(dest.size(), 64u);
  ASSERT_EQ(Install(dest), 0);
  EXPECT_TRUE(unexpected.empty()) << unexpected.front();
  EXPECT_EQ(completion, "Kryvox für Windows 3.2 Installation vollständig.");

  // Every staged file, with the bytes it had before it went onto a disk.
  const std::string stage = kDist + "-stage/";
  for (const std::string& name : ListTree(stage)) {
    if (name == "kvx-install" || name.ends_with(".gz") || fs::is_directory(stage + name)) continue;
    EXPECT_EQ(ReadFile(dest + "/" + name), ReadFile(stage + name)) << name;
  }
  for (const std::string& name : ListTree(dest))
    EXPECT_FALSE(name.find(".kvx-install") != std::string::npos) << name;
  EXPECT_EQ(access((dest + "/kvx32").c_str(), X_OK), 0);
  // Both editions of the help: the loop above sees only what was staged.
  for (const char* help : {"KVX32G.HLP", "WinHelp.hlp", "KVX32E.HLP", "WinHelpE.hlp"})
    EXPECT_TRUE(FileExists(dest + "/" + help)) << help;

  // The installed kvd works from there.
  WriteFile(dir / "work/a.txt", "hello");
  EXPECT_EQ(
      RunProgram(dest + "/kvd", {"kvd", "e", "-k", "key", "a.kx3", "a.txt"}, dir / "work").exitCode,
      0);
  const RunResult list = RunProgram(dest + "/kvd", {"kvd", "v", "a.kx3"}, dir / "work");
  EXPECT_THAT(list.out, HasSubstr("a.txt"));

  // kvx32 finds its libraries in the installed lib/ and stays up.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const RunningProgram kvx32 = StartProgram(dest + "/kvx32", {"kvx32"}, dir / "work");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  int status = 0;
  EXPECT_EQ(waitpid(kvx32.pid, &status, WNOHANG), 0) << "kvx32 ended at once";
  kill(kvx32.pid, SIGTERM);
  const RunResult ended = FinishProgram(kvx32);
  EXPECT_THAT(ended.err, ::testing::Not(HasSubstr("error while loading shared libraries")));

  // The menu: a submenu with the two items, kvd in a terminal.
  const std::string apps = dir / "data/applications/";
  const std::string kvx32Entry = apps + kGroupId + "-kryvox-32.desktop";
  const std::string kvdEntry = apps + kGroupId + "-kvd.desktop";
  EXPECT_THAT(ReadFile(kvx32Entry), HasSubstr("Exec=\"" + dest + "/kvx32\" %f\n"));
  EXPECT_THAT(ReadFile(kvx32Entry), HasSubstr("Icon=" + dest + "/kvx32.svg\n"));
  EXPECT_THAT(
      ReadFile(kvx32Entry),
      HasSubstr("MimeType=application/x-kryvox-archive;application/x-kryvox-self-decrypting;\n"));
  EXPECT_THAT(ReadFile(kvdEntry), HasSubstr("Terminal=true\n"));
  EXPECT_THAT(ReadFile(kvdEntry), HasSubstr("\"" + dest + "/kvd\" \"" + dest + "\""));
  for (const std::string& entry : {kvx32Entry, kvdEntry}) {
    const RunResult valid =
        RunProgram("/usr/bin/desktop-file-validate", {"desktop-file-validate", entry}, dir.path());
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
  }
  const std::string menu =
      ReadFile(dir / ("config/menus/applications-merged/" + kGroupId + ".menu"));
  EXPECT_THAT(menu, HasSubstr("<Name>Kryvox für Windows 3.2</Name>"));
  EXPECT_THAT(ReadFile(dir / "config/kryvox/progman.ini"), HasSubstr("[Settings]\nWindow="));

  // The file types: a file manager finds an archive by its name or its
  // contents and opens it in kvx32.
  EXPECT_THAT(ReadFile(dir / "config/mimeapps.list"),
              HasSubstr("application/x-kryvox-archive=" + kGroupId + "-kryvox-32.desktop"));
  const fs::path work = dir / "work";
  fs::copy_file(work / "a.kx3", work / "backup");
  WriteFile(work / "notes.kx2", "not an archive inside");
  ASSERT_EQ(
      RunProgram(dest + "/kvd", {"kvd", "e", "-m0", "-k", "key", "rotor", "a.txt"}, work).exitCode,
      0);
  ASSERT_EQ(
      RunProgram(dest + "/kvd", {"kvd", "e", "-s", "-k", "key", "unpacks", "a.txt"}, work).exitCode,
      0);
  struct Typed {
    const char* file;
    const char* type;
    bool byQt = true;
  };
  const Typed typed[] = {
      {"a.kx3", "application/x-kryvox-archive"},   // a DES archive by its name
      {"backup", "application/x-kryvox-archive"},  // and by its contents
      {"notes.kx2", "application/x-kryvox-archive"},
      {"rotor", "application/x-kryvox-archive"},  // the -SRT- signature
      // By the note in the stub's first kilobyte: sniffing reads no further
      // than 16 KiB (Qt) or 4 KiB (GIO). Qt 6.4 takes the magic match of the
      // last data directory it searches, whatever the priority, so the
      // system's application/x-executable hides this type from it.
      {"unpacks", "application/x-kryvox-self-decrypting", false},
      {"a.txt", "text/plain"},
  };
  const QMimeDatabase types;
  for (const Typed& t : typed) {
    if (t.byQt) {
      EXPECT_EQ(types.mimeTypeForFile(QString::fromStdString(work / t.file)).name().toStdString(),
                t.type)
          << t.file;
    }
    EXPECT_EQ(GioContentType(work / t.file), t.type) << t.file;
  }
  // The rule for readers of the whole file stays: the signature of the
  // archive behind the stub, wherever the stub now ends.
  const std::string package = ReadFile(dir / ("data/mime/packages/" + kGroupId + "-kryvox-32.xml"));
  const std::string behindStub = std::to_string(kSfxArchiveOffset + 2);
  for (const char* signature : {"-DES-", "-DE2-", "-DE3-", "-SRT-"}) {
    EXPECT_THAT(package, HasSubstr("<match type=\"string\" offset=\"" + behindStub + "\" value=\"" +
                                   signature + "\"/>"));
  }
  // Installing again, started from elsewhere with the disk on $PATH,
  // replaces the files and the group, with nothing twice.
  const auto before = ListDir(apps);
  fs::current_path(dir.path());
  const std::string path = getenv("PATH");
  setenv("PATH", (kDist + "/DISK1").c_str(), 1);
  ASSERT_EQ(Install(dest), 0);
  setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(unexpected.empty());
  EXPECT_EQ(ListDir(apps), before);

  // Deleting the group takes the menu and the file types away again.
  EXPECT_TRUE(CurrentProgramManager().Execute("[deletegroup(Kryvox für Windows 3.2)]"));
  for (const std::string& name : ListTree(dir.path()))
    EXPECT_THAT(name, ::testing::Not(HasSubstr(kGroupId)));
  EXPECT_THAT(ReadFile(dir / "config/mimeapps.list"), ::testing::Not(HasSubstr(kGroupId)));
}

// In English the installer speaks English; the group it makes keeps its
// German identity, so that installing again in German replaces it.
TEST_F(WholeInstallTest, InEnglishItSpeaksEnglishAndAnotherLanguageReplacesTheSameGroup) {
  const std::string dest = dir / "kryvox";
  InstallTextLanguage(BuiltInTranslations(), "en");
  ASSERT_EQ(Install(dest), 0);
  EXPECT_TRUE(unexpected.empty());
  EXPECT_THAT(destinationDialog,
              ElementsAre("Kryvox for Windows Version 3.2 - Installation",
                          "Kryvox for Windows Installation", "Copy to:", "Cancel"));
  EXPECT_EQ(completion, "Kryvox for Windows 3.2 installation complete.");
  EXPECT_EQ(completionCaption, "Kryvox 3.2 Installation");

  const std::string apps = dir / "data/applications";
  const std::string directories = dir / "data/desktop-directories";
  const auto items = ListDir(apps);
  EXPECT_THAT(ListDir(directories), ElementsAre(kGroupId + ".directory"));
  // The menu shows the group in English, in German on a German desktop.
  const std::string names = "Name=Kryvox for Windows 3.2\nName[de]=Kryvox für Windows 3.2\n";
  EXPECT_THAT(ReadFile(directories + "/" + kGroupId + ".directory"), HasSubstr(names));

  InstallTextLanguage(BuiltInTranslations(), "de");
  ASSERT_EQ(Install(dest), 0);
  EXPECT_EQ(completion, "Kryvox für Windows 3.2 Installation vollständig.");
  EXPECT_THAT(ListDir(directories), ElementsAre(kGroupId + ".directory"));
  EXPECT_THAT(ReadFile(directories + "/" + kGroupId + ".directory"), HasSubstr(names));
  EXPECT_EQ(ListDir(apps), items);
  EXPECT_THAT(ListDir(dir / "config/menus/applications-merged"), ElementsAre(kGroupId + ".menu"));
}

// Without an INF it can load, the installer says why and ends.
TEST_F(WholeInstallTest, WithoutALoadableInfTheInstallerSaysSoAndEnds) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;  // puts a KVX32G.INF, or none, there
    const char* text;
  };
  const Case cases[] = {
      {"no INF", [](const fs::path&) {},
       "Kann die Datei KVX32G.INF nicht finden; Stellen Sie sicher', daß sich diese Datei im "
       "Path befindet !"},
      // A regular file that opens but whose reading fails.
      {"an INF that cannot be read",
       [](const fs::path& at) { fs::create_symlink("/proc/self/mem", at / "KVX32G.INF"); },
       "Zu wenig Speicher für die Installation. Schließen Sie einige Windows Programme und "
       "versuchen Sie es nochmal !"},
  };
  setenv("PATH", "/nonexistent", 1);
  for (const Case& c : cases) {
    const ScratchDir place;
    c.make(place.path());
    fs::current_path(place.path());
    std::vector<std::string> shown;
    SetDialogAnswer(message_box_ids::kWarningDialog, [&shown](UiDialog& dialog) {
      shown.push_back(dialog.ItemText(message_box_ids::kText) + "|" +
                      dialog.windowTitle().toStdString());
      dialog.ClickItem(message_box_ids::kOk);
    });
    SetDialogAnswer(0, [this](UiDialog& dialog) {
      unexpected.push_back(dialog.Number());
      dialog.EndDialog(0);
    });
    EXPECT_EQ(RunInstaller(), 1) << c.what;
    EXPECT_EQ(shown, std::vector<std::string>{std::string(c.text) + "|Kryvox 3.2 Installation"})
        << c.what;
    EXPECT_TRUE(unexpected.empty()) << c.what;
    fs::current_path(start);
  }
}

// A small distribution on a fresh account: HOME empty, no XDG variables,
// the offered destination taken as it is.
class FreshAccountTest : public WholeInstallTest {
 protected:
  void SetUp() override {
    WholeInstallTest::SetUp();
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    home = dir / "home";
    fs::create_directory(home);
    setenv("HOME", home.c_str(), 1);
    disk = dir / "DISK1";
    WriteFile(disk + "/KVX32G.INF",
              "[Daten]\nDir=~/.local/share/kryvox\n[Disketten]\n1=.,\"Diskette 1\"\n"
              "[Install]\n#Dateien,0:\n#Mehr,0:lib/tief\n"
              "[Dateien]\n1:a,\"Datei A\"\n1:fehlt,\"Fehlende Datei\"\n1:b\n"
              "[Mehr]\n1:b\n");
    WriteFile(disk + "/a", "A");
    WriteFile(disk + "/b", "B");
    fs::current_path(disk);
    SetDialogAnswer(install_ids::kDialog,
                    [](UiDialog& dialog) { dialog.ClickItem(install_ids::kOk); });
    SetDialogAnswer(message_box_ids::kInformationDialog, [this](UiDialog& dialog) {
      shown.push_back("information: " + dialog.ItemText(message_box_ids::kText));
      dialog.ClickItem(message_box_ids::kOk);
    });
    SetDialogAnswer(message_box_ids::kWarningDialog, [this](UiDialog& dialog) {
      shown.push_back(dialog.windowTitle().toStdString() + ": " +
                      dialog.ItemText(message_box_ids::kText));
      dialog.ClickItem(message_box_ids::kOk);
    });
    SetDialogAnswer(0, [this](UiDialog& dialog) {
      unexpected.push_back(dialog.Number());
      dialog.EndDialog(0);
    });
  }

  std::string home, disk;
  std::vector<std::string> shown;
};

TEST_F(FreshAccountTest, OfferedDestinationIsMadeAndIgnoredFilesAreNamedAtTheEnd) {
  int copyErrors = 0;
  SetDialogAnswer(disk_prompt_ids::kDialog,
                  [](UiDialog& dialog) { dialog.ClickItem(disk_prompt_ids::kCancel); });
  SetDialogAnswer(copy_error_ids::kDialog, [&copyErrors](UiDialog& dialog) {
    // Retry first: the same file again, still missing; then ignore it.
    dialog.ClickItem(++copyErrors == 1 ? copy_error_ids::kRetry : copy_error_ids::kIgnore);
  });
  ASSERT_EQ(RunInstaller(), 0);
  EXPECT_EQ(copyErrors, 2);
  const std::string dest = home + "/.local/share/kryvox";
  EXPECT_EQ(ReadFile(dest + "/a"), "A");
  EXPECT_EQ(ReadFile(dest + "/b"), "B");
  EXPECT_EQ(ReadFile(dest + "/lib/tief/b"), "B");
  EXPECT_THAT(shown,
              ElementsAre("information: Kryvox für Windows 3.2 Installation vollständig."
                          "\n\nFolgende Dateien wurden ausgelassen:\nfehlt (Fehlende Datei)"));
  EXPECT_TRUE(unexpected.empty());
}

TEST_F(FreshAccountTest, DestinationThatCannotBeMadeEndsTheInstallationSayingWhy) {
  WriteFile(home + "/.local", "a file where the directory belongs");
  EXPECT_EQ(RunInstaller(), 1);
  EXPECT_THAT(shown, ElementsAre("Installationsfehler: Das Zielverzeichnis kann nicht angelegt "
                                 "werden. Die Installation wird beendet.\n\nPath nicht gefunden\n" +
                                 home + "/.local"));
  EXPECT_TRUE(unexpected.empty());
}

}  // namespace
