#include "install/program/installer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScreen>
#include <cstdio>
#include <filesystem>

#include "install/engine/install_copy.h"
#include "install/program/copy_error.h"
#include "install/program/destination.h"
#include "install/program/disk_prompt.h"
#include "install/program/inf_texts.h"
#include "install/program/install_dialog.h"
#include "install/program/message_box.h"
#include "install/program/progman_groups.h"
#include "install/program/progress_bar.h"
#include "platform/drives/drive_paths.h"
#include "platform/fs/file_search.h"
#include "platform/ui/ui_services.h"
#include "resources/install/install_strings.h"

namespace {

using namespace install_strings;

bool MonochromeDisplay() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr && screen->depth() == 1;
}

// An entry as the completion message names it: its file on the disk and,
// when the INF gives one, its description.
std::string LeftOutName(const std::string& entry) {
  const std::string spec = InfFile::GetField(entry, 1).value_or("");
  std::string name(FileNamePart(SpecRest(spec)));
  if (const auto shown = InfFile::GetField(entry, 2); shown && !shown->empty())
    name += " (" + ShownInfText(*shown) + ")";
  return name;
}

std::string Formatted(std::string format, const std::string& value) {
  const auto at = format.find("%s");
  if (at != std::string::npos) format.replace(at, 2, value);
  return format;
}

}  // namespace

Installer::Installer(InfFile inf, std::string sourceDirectory)
    : inf_(std::move(inf)), context_{inf_, std::move(sourceDirectory), ""}, progress_(inf_, [this] {
        QuitCommand();
      }) {
  RegisterProgressBarClass(MonochromeDisplay());
  RegisterDiskIconClass();
}

Installer::~Installer() = default;

bool Installer::Run() {
  for (;;) {
    INSTALLDLGPROC dialog(inf_, nullptr);
    if (dialog.RunModal() == 0) return false;
    context_.destinationDirectory = DestinationDirectory(dialog.Directory());
    const std::string required = inf_.GetByName(InstallText(kSpaceSetting)).value_or("");
    if (HasRoomFor(context_.destinationDirectory, required)) break;
    ShowInstallWarning(InstallText(kNotEnoughSpace), InstallText(kInstallError), nullptr);
  }
  progress_.Open();
  if (!CopyAll()) return false;
  const std::vector<std::string> menuLeftOut =
      ProgmanGroups(inf_, context_.destinationDirectory, progress_, dde_);
  ShowInstallInformation(CompletionText(leftOut_, menuLeftOut), InstallCaption(),
                         progress_.Dialog());
  return true;
}

bool Installer::CopyAll() {
  const auto first = inf_.FindSection(InstallText(kInstallSection));
  if (!first) return false;
  progress_.SetLine(1, InstallText(kCopyingFiles));
  // The first pass only counts, so that the bar has its range before copying starts. A source
  // starting with '#' names a section and counts as that section's lines: two plain lines and a
  // "#" line for a section of 5 give 7.
  int total = 0;
  for (auto line = first; line; line = inf_.NextLine(*line)) {
    const std::string source = InfFile::GetField(inf_.LineText(*line), 1).value_or("");
    total += source.starts_with('#') ? inf_.CountLines(inf_.FindSection(source.substr(1))) : 1;
  }
  progress_.SetRange(total);
  // The leading :: picks the callback type, which the member function of the same name hides here.
  const ::CopyStatus status = [this](int code, int argument, std::string& text) {
    return CopyStatus(code, argument, text);
  };
  for (auto line = first; line; line = inf_.NextLine(*line)) {
    const std::string_view text = inf_.LineText(*line);
    const std::string source = InfFile::GetField(text, 1).value_or("");
    const std::string destination = InfFile::GetField(text, 2).value_or("");
    if (InstallCopy(source, destination, status, context_) != 0) return false;
  }
  // A quit confirmed during the copy makes the run incomplete even when each InstallCopy returned
  // 0.
  return !quitPosted_;
}

int Installer::CopyStatus(int code, int argument, std::string& text) {
  switch (code) {
    case kStatusError: {
      const auto drive = DriveOfPath(context_.destinationDirectory);
      const int64_t free = drive ? CurrentDriveTable().FreeBytes(*drive).value_or(-1) : -1;
      COPYERRDLGPROC dialog(inf_, CopyErrorText(argument, text, free), progress_.Dialog());
      const int answer = dialog.RunModal();
      if (answer == kAnswerIgnore) leftOut_.push_back(currentEntry_);
      return answer;
    }
    case kStatusNoDestination:
      ShowInstallWarning(NoDestinationText(argument, text), InstallText(kInstallError),
                         progress_.Dialog());
      return 0;
    case kStatusProgress:
      if (argument == kProgressBefore) {
        currentEntry_ = LeftOutName(text);
        if (const auto name = InfFile::GetField(text, 2))
          progress_.SetLine(2, Formatted(InstallText(kCopying), ShownInfText(*name)));
      } else if (argument == kProgressAfter) {
        progress_.Advance(1);
      }
      return DispatchPending();
    case kStatusMissing: {
      DISKDLGPROC dialog(inf_, static_cast<char>(argument), text, progress_.Dialog());
      if (dialog.RunModal() != 2) return 1;
      text = dialog.Path();
      context_.sourceDirectory = text;
      return 2;
    }
    case kStatusSelect: {
      const std::string spec = InfFile::GetField(text, 1).value_or("");
      return FileNamePart(SpecRest(spec)).starts_with('*') ? 0 : 1;
    }
    default:
      // Critical disk errors need no handling of their own here.
      return 1;
  }
}

int Installer::DispatchPending() {
  // On the application object the filter sees F3 whichever widget has the focus, but only while
  // events are pumped here.
  qApp->installEventFilter(this);
  PumpEvents(nullptr);
  qApp->removeEventFilter(this);
  return quitPosted_ ? 0 : 1;
}

bool Installer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    // Queued, so the key event is finished before the question opens its modal loop.
    QMetaObject::invokeMethod(
        this, [this] { QuitCommand(); }, Qt::QueuedConnection);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void Installer::QuitCommand() {
  // Another quit command can arrive while the question is open; asking_ drops it, so questions do
  // not stack up.
  if (asking_ || quitPosted_) return;
  asking_ = true;
  const bool quit = AskQuitInstallation(progress_.Dialog());
  asking_ = false;
  if (!quit) return;
  progress_.Destroy();
  quitPosted_ = true;
}

std::string CompletionText(const std::vector<std::string>& leftOut,
                           const std::vector<std::string>& menuLeftOut) {
  std::string text = InstallText(kComplete);
  if (!leftOut.empty()) {
    text += "\n\n" + InstallText(kLeftOut);
    for (const std::string& name : leftOut) text += "\n" + name;
  }
  if (!menuLeftOut.empty()) {
    text += "\n\n" + InstallText(kMenuLeftOut);
    for (const std::string& title : menuLeftOut) text += "\n" + title;
  }
  return text;
}

std::string NoDestinationText(int error, const std::string& directory) {
  return InstallText(kNoDestination) + "\n\n" + CopyErrorText(error, directory, -1);
}

int RunInstaller() {
  std::optional<std::filesystem::path> path;
  std::optional<InfFile> inf;
  {
    WaitCursor wait;
    path = SearchFile(InstallText(kInfName));
    if (path) inf = InfFile::Load(*path);
  }
  if (!inf) {
    ShowInstallWarning(InstallText(path ? kInfNotLoaded : kInfNotFound), InstallCaption(), nullptr);
    return 1;
  }
  // The first disk is where the INF lies: the current directory when the
  // installer is started there, else the installer's own directory.
  Installer installer(std::move(*inf), std::filesystem::absolute(*path).parent_path().string());
  return installer.Run() ? 0 : 1;
}
