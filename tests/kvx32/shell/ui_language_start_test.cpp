// kvx32 started in the language its environment names. Each start is a
// child process that sets the locale variables as a user's desktop does and
// runs the program's own start-up (Kvx32Main, which chooses the language);
// once the main window shows, the child reads its caption and menu, opens
// Setup and the file selection, has a message shown and closes the window,
// handing what it read to the test.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/shell/main_window.h"
#include "kvx32/shell/startup.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"
#include "resources/dialogs/information_ids.h"
#include "resources/dialogs/main_ids.h"
#include "resources/dialogs/question_ids.h"
#include "resources/dialogs/selection_ids.h"
#include "resources/dialogs/setup_ids.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/warning_ids.h"
#include "resources/translations/translations.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// What a child read, by what it was.
using Seen = std::map<std::string, std::string>;

// A read-only file that someone else removes while kvx32 asks whether to
// delete it all the same.
constexpr char kVanishing[] = "NUR-LESEN.TXT";
// The dialog number whose answer takes every dialog without one of its own.
constexpr int kAnyOtherDialog = 0;

Seen seen;
fs::path work;

std::string Text(const QString& text) { return text.toStdString(); }

// The main window's menu item for `id`, with its popup's title.
QAction* MenuItem(WNDPROC& window, int id, std::string& popupTitle) {
  for (QAction* popup : window.menuBar()->actions()) {
    if (popup->menu() == nullptr) continue;
    for (QAction* item : popup->menu()->actions()) {
      if (item->data().toInt() != id) continue;
      popupTitle = Text(popup->text());
      return item;
    }
  }
  return nullptr;
}

// A command chosen from the menu; the menu queues it, the test runs it as the
// queued call does.
void Choose(WNDPROC& window, int id, const std::string& name) {
  std::string popupTitle;
  QAction* item = MenuItem(window, id, popupTitle);
  if (item == nullptr || !item->isEnabled()) {
    seen[name + " menu"] = "<missing or disabled>";
    return;
  }
  seen[name + " menu"] = popupTitle + " / " + Text(item->text());
  window.Command(id);
}

void AnswerDialogs() {
  SetDialogAnswer(setup_ids::kDialog, [](UiDialog& d) {
    seen["setup caption"] = Text(d.windowTitle());
    seen["setup option"] = d.ItemText(setup_ids::kLastDirectory);
    d.ClickItem(setup_ids::kCancel);
  });
  SetDialogAnswer(selection_ids::kDialog, [](UiDialog& d) {
    seen["selection caption"] = Text(d.windowTitle());
    d.ClickItem(selection_ids::kCancel);
  });
  SetDialogAnswer(warning_ids::kDialog, [](UiDialog& d) {
    seen["warning caption"] = Text(d.windowTitle());
    d.ClickItem(warning_ids::kYes);
  });
  SetDialogAnswer(question_ids::kDialog, [](UiDialog& d) {
    seen["question caption"] = Text(d.windowTitle());
    fs::remove(work / kVanishing);
    d.ClickItem(question_ids::kYes);
  });
  SetDialogAnswer(information_ids::kDialog, [](UiDialog& d) {
    seen["message caption"] = Text(d.windowTitle());
    seen["message"] = d.ItemText(information_ids::kText);
    d.ClickItem(information_ids::kOk);
  });
  SetDialogAnswer(status_ids::kDialog, [](UiDialog& d) {
    auto* poll = new QTimer(&d);
    QObject::connect(poll, &QTimer::timeout, &d, [&d, poll] {
      if (!d.IsItemEnabled(status_ids::kClose)) return;
      poll->stop();
      seen["outcome"] = d.ItemText(status_ids::kPhase);
      d.ClickItem(status_ids::kClose);
    });
    poll->start(10);
  });
  // Anything else would wait for a person: it is noted and ended.
  SetDialogAnswer(kAnyOtherDialog, [](UiDialog& d) {
    seen["unexpected dialog " + std::to_string(d.Number())] = Text(d.windowTitle());
    d.EndDialog(2);
  });
}

// Runs once the program's message loop has started.
void Drive() {
  WNDPROC* window = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* main = dynamic_cast<WNDPROC*>(widget); main != nullptr && main->isVisible())
      window = main;
  }
  if (window == nullptr) {
    seen["main window"] = "<none>";
    QApplication::exit(1);
    return;
  }
  seen["main window"] = Text(window->windowTitle());
  AnswerDialogs();
  Choose(*window, main_ids::kSetup, "setup");
  Choose(*window, main_ids::kSelectFiles, "selection");
  // Wiping the read-only file only deletes it (DNW), asking first; it is
  // gone when the answer comes, which is reported.
  MAINDLGPROC& dialog = *window->MainDialog();
  const int line = dialog.ListFindExact(main_ids::kFileList, kVanishing);
  if (line < 0) {
    seen["file list"] = "<no " + std::string(kVanishing) + ">";
  } else {
    dialog.PickListLine(main_ids::kFileList, line);
    dialog.ClickItem(main_ids::kWipe);
  }
  window->close();
}

// The child: environment, files, the program; what it read goes to `out` as
// name NUL value NUL pairs.
[[noreturn]] void RunChild(const char* lang, const ScratchDir& scratch, int out) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
  ::setenv("LANG", lang, 1);
  const fs::path config = fs::path(scratch.path()) / "config";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  work = fs::path(scratch.path()) / "work";
  fs::create_directories(work);
  fs::create_directories(config / "kryvox");
  std::ofstream(config / "kryvox" / "KVX32.INI") << "[KVX32]\nDNW=1\nPBW=1\n";
  std::ofstream(work / kVanishing) << "read only\n";
  fs::permissions(work / kVanishing, fs::perms::owner_read | fs::perms::group_read);
  fs::current_path(work);

  qAddPreRoutine([] { QTimer::singleShot(0, &Drive); });
  static int argc = 1;
  static char name[] = "kvx32";
  static char* argv[] = {name, nullptr};
  seen["exit code"] = std::to_string(Kvx32Main(argc, argv));
  std::string bytes;
  for (const auto& [what, text] : seen)
    bytes.append(what).append(1, '\0').append(text).append(1, '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::_exit(0);
}

// kvx32 started with LANG=`lang`, LANGUAGE, LC_ALL and LC_MESSAGES unset.
Seen StartIn(const char* lang) {
  const ScratchDir scratch;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {{"failure", "pipe"}};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    RunChild(lang, scratch, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  std::string bytes;
  // A child that hangs is ended after a minute rather than holding the run.
  for (pollfd p{pipeEnds[0], POLLIN, 0}; ::poll(&p, 1, 60'000) > 0;) {
    char buffer[4096];
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  Seen result;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find('\0', at);
    const std::size_t valueEnd = bytes.find('\0', end + 1);
    if (end == std::string::npos || valueEnd == std::string::npos) break;
    result[bytes.substr(at, end - at)] = bytes.substr(end + 1, valueEnd - end - 1);
    at = valueEnd + 1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    result["child status"] = std::to_string(status);
  return result;
}

std::string English(const char* context, const char* german) {
  return std::string(TranslateInto("en", context, german));
}

TEST(Kvx32Language, MainWindowDialogsAndMessagesSpeakTheDesktopsLanguage) {
  // The English expected where no text is fixed here: the program's own
  // translation, which must differ from the German.
  InstallTextLanguage(BuiltInTranslations(), "de");
  const char* option = "Automatisch ins letzte Arbeitsverzeichnis &wechseln";
  const std::string englishOption = English("KVX32 Dialog8Setup", option);
  ASSERT_NE(englishOption, option);

  struct Language {
    const char* lang;
    Seen expected;
  };
  const Seen german = {
      {"main window", "Kryvox für Windows"},
      {"setup menu", "&Optionen / &Setup..."},
      {"setup caption", "Setup"},
      {"setup option", option},
      {"selection menu", "&Datei / &Auswählen..."},
      {"selection caption", "Dateien auswählen"},
      {"warning caption", "Warnung"},
      {"question caption", "Frage"},
      {"message caption", "Information"},
      {"outcome", "Erfolgreich beendet"},
      {"exit code", "0"},
  };
  Seen english = {
      {"main window", "Kryvox for Windows"},
      {"setup menu", "&Options / &Setup..."},
      {"setup caption", "Setup"},
      {"setup option", englishOption},
      {"selection menu", "&File / " + English("Menu KVX32", "&Auswählen...")},
      {"selection caption", "Select Files"},
      {"warning caption", "Warning"},
      {"question caption", "Question"},
      {"message caption", "Information"},
      {"outcome", "Completed successfully"},
      {"exit code", "0"},
  };
  const Language languages[] = {{"en_US.UTF-8", english}, {"de_DE.UTF-8", german}, {"C", german}};
  for (const Language& language : languages) {
    SCOPED_TRACE(std::string("LANG=") + language.lang);
    Seen got = StartIn(language.lang);
    // The message names the file with its whole path.
    const std::string message = got["message"];
    got.erase("message");
    const bool inEnglish = language.expected.at("main window") == "Kryvox for Windows";
    const std::string prefix = inEnglish ? "File does not exist: " : "Datei existiert nicht: ";
    EXPECT_TRUE(message.starts_with(prefix) && message.ends_with(std::string("/") + kVanishing))
        << message;
    EXPECT_EQ(got, language.expected);
  }
}

}  // namespace
