// Dialog 10, "Datei Information", for real files of a scratch tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/dialogs/file_information.h"
#include "kvx32/messages/error_window.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/file_info_ids.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"
#include "select/display_line.h"
#include "tests/kvx32/base/program_fixtures.h"
#include "tests/kvx32/dialogs/selection_fixture.h"
#include "tests/support/file_helpers.h"

namespace {

using namespace program_fixtures;
namespace dlg = file_info_ids;

// What dialog 10 showed.
struct Shown {
  // Everything starts empty or false, so a field that the dialog leaves blank looks the same as
  // one never read; Show() checks separately that the dialog ran.
  std::string path, size, date, description;
  bool archive = false, system = false, hidden = false, readOnly = false;
  int method = 0;  // the checked method button, 0 for none
};

class FileInformationTest : public SelectionDialogTest {
 protected:
  void SetUp() override {
    SelectionDialogTest::SetUp();
    main_ = std::make_unique<MAINDLGPROC>(nullptr);
    main_->CreateModeless();
  }

  // Opens the dialog for a path and returns a copy of its fields. They have to be read inside the
  // answer, because the dialog is closed by the time OpenFileInformation returns. The captured
  // locals outlive the answer's run, and each call installs a new answer.
  Shown Show(const std::string& path) {
    Shown shown;
    bool ran = false;
    SetDialogAnswer(dlg::kDialog, [&](UiDialog& d) {
      ran = true;
      shown.path = d.ItemText(dlg::kPath);
      shown.size = d.ItemText(dlg::kSize);
      shown.date = d.ItemText(dlg::kDate);
      shown.description = d.ItemText(dlg::kDescription);
      shown.archive = d.IsButtonChecked(dlg::kArchive);
      shown.system = d.IsButtonChecked(dlg::kSystem);
      shown.hidden = d.IsButtonChecked(dlg::kHidden);
      shown.readOnly = d.IsButtonChecked(dlg::kReadOnly);
      // If several buttons were checked, the last in this order would be returned.
      for (int id : {dlg::kDes1, dlg::kDes2, dlg::kDes3, dlg::kXor}) {
        if (d.IsButtonChecked(id)) shown.method = id;
      }
      d.ClickItem(dlg::kOk);
    });
    OpenFileInformation(*main_, path);
    // Without this check an unopened dialog would pass for one with empty fields, as AVanishedFile
    // expects for size and date.
    EXPECT_TRUE(ran) << "dialog 10 did not open";
    // The state keeps the full path, even where the dialog shows a shortened one.
    EXPECT_EQ(Operation().currentFile, path);
    return shown;
  }

  // Returns the full path, ready to be passed to Show().
  std::string Write(const std::string& name, const Bytes& bytes) {
    WriteFile(Path(name), bytes);
    return Path(name);
  }

  // The result of LoadString is dereferenced unchecked, so the id must exist in the string table.
  static std::string Text(int id) { return std::string(*LoadString(id)); }
};

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// One file with known properties: the leading dot makes it hidden, mode 0444 read-only, and its
// text is 12 bytes long.
TEST_F(FileInformationTest, SizeDateAndAttributes) {
  const std::string path = Write(".notes", Of("twelve bytes"));
  std::tm march{};
  // tm counts years from 1900 and months from 0, so 95 and 2 mean March 1995.
  march.tm_year = 95;
  march.tm_mon = 2;
  march.tm_mday = 15;
  march.tm_hour = 12;
  // -1 lets mktime find out whether summer time applies; noon keeps an hour's shift from changing
  // the date.
  march.tm_isdst = -1;
  const utimbuf times{std::mktime(&march), std::mktime(&march)};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);

  for (const auto& [order, date] :
       {std::pair{0, "03/15/1995"}, std::pair{1, "15/03/1995"}, std::pair{2, "1995/03/15"}}) {
    // Set before the dialog opens; the same file then shows its date in the three orders.
    Settings().dateOrder = order;
    const Shown shown = Show(path);
    EXPECT_EQ(shown.date, date);
    // The length of the scratch root differs between machines, so both outcomes are allowed for:
    // up to 44 characters the path is shown whole, from 45 on as ShortenPath gives it.
    EXPECT_EQ(shown.path, path.size() < 45 ? path : ShortenPath(path, 45));
    EXPECT_EQ(shown.size, "12");
    EXPECT_TRUE(shown.archive);
    EXPECT_TRUE(shown.hidden);
    EXPECT_TRUE(shown.readOnly);
    EXPECT_FALSE(shown.system);
    EXPECT_EQ(shown.method, 0);
    EXPECT_EQ(shown.description, Text(string_ids::kNotExecutable)) << "a text file";
  }
}

TEST_F(FileInformationTest, TheDescriptionByWhatTheFileIs) {
  std::filesystem::copy_file("/proc/self/exe", Path("SELF.EXE"));
  const struct {
    const char* name;
    Bytes bytes;
    std::string description;
  } cases[] = {
      {"TOOL.EXE", WindowsProgram("Kryvox Werkzeug"), "Kryvox Werkzeug"},
      {"UMLAUT.EXE",
       WindowsProgram("Gr\xfc\xdf"
                      "e"),
       Text(string_ids::kWindowsNoDescription)},
      {"DOS.EXE", DosProgram(), Text(string_ids::kDosProgram)},
      {"CUT.EXE", Truncated(WindowsProgram("Kryvox Werkzeug"), 120),
       Text(string_ids::kWindowsNoDescription)},
      {"HOSTILE.EXE",
       [] {
         Bytes b = WindowsProgram("x");
         PutDword(b, kTableOffset, 0xFFFFFFF0u);
         return b;
       }(),
       Text(string_ids::kWindowsNoDescription)},
      {"README.TXT", Of("Mz: only an upper-case MZ starts a program"),
       Text(string_ids::kNotExecutable)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Show(Write(c.name, c.bytes)).description, c.description);
  }
  // Linux programs, such as a self-decrypting file, and libraries are
  // called what they are.
  EXPECT_EQ(Show(Path("SELF.EXE")).description, Text(string_ids::kLinuxProgram));
  EXPECT_EQ(Show(KRYVOX_TRICIPH_LIBRARY).description, Text(string_ids::kLinuxLibrary));
}

// Dialog 10 reads the method of the file it shows, but must not pass it on to the state that the
// main dialog works with.
TEST_F(FileInformationTest, AnArchiveShowsItsMethodAndLeavesTheMainDialogsInput) {
  // Neither value fits the archives shown below, so a change by the dialog would be noticed.
  Operation().currentMethod = CipherMethod::kDes2;
  Operation().inputIsArchive = false;
  for (const auto& [signature, button] :
       {std::pair{"-SRT-", dlg::kXor}, std::pair{"-DE3-", dlg::kDes3}}) {
    // Two bytes, the method's signature and some filler are enough for the file to be recognised.
    // The second round overwrites A.KX3.
    const Shown shown = Show(Write("A.KX3", Of(std::string("\x1a\x01") + signature + "rest")));
    EXPECT_EQ(shown.method, button);
    EXPECT_EQ(shown.description, Text(string_ids::kEncryptedByKryvox));
  }
  EXPECT_EQ(Operation().currentMethod, CipherMethod::kDes2);
  EXPECT_FALSE(Operation().inputIsArchive);
}

// With no directory entry there is no size or date to show; the failure appears in the description
// and not as a message.
TEST_F(FileInformationTest, AVanishedFile) {
  const Shown shown = Show(Path("GONE.TXT"));
  EXPECT_EQ(shown.description, Text(string_ids::kOpenFailed));
  EXPECT_EQ(shown.size, "");
  EXPECT_EQ(shown.date, "");
  EXPECT_TRUE(information_.empty());
}

// Unlike a vanished file, the link has an entry, so the attributes are filled in and only the
// opening fails. That failure is reported as a message with the path.
TEST_F(FileInformationTest, AFileThatCannotBeOpenedIsReportedAndKeepsThePlaceholder) {
  // A link to nothing has an entry (a system entry) but opens no file.
  const std::string path = Path("DANGLING.EXE");
  std::filesystem::create_symlink(Path("NOWHERE.EXE"), path);
  // Sends the error to a message window, whose text the fixture collects in information_.
  InstallWindowErrorReporter();
  const Shown shown = Show(path);
  // The placeholder text of the dialog, which nothing has replaced.
  EXPECT_EQ(shown.description, "Beschreibung");
  EXPECT_TRUE(shown.system);
  EXPECT_FALSE(shown.archive);
  EXPECT_EQ(information_, std::vector<std::string>{Text(string_ids::kOpenFailed) + path});
}

TEST_F(FileInformationTest, ALongPathIsShortened) {
  const std::string path = Write("eine/recht/lange/verzeichnis/kette/DATEI.TXT", Of("x"));
  // Makes sure the path really needs shortening. The relative name alone has 44 characters, so the
  // scratch root in front of it takes it past 45.
  ASSERT_GT(path.size(), 45u);
  EXPECT_EQ(Show(path).path, ShortenPath(path, 45));
}

}  // namespace
