#include "kvx32/shell/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QWindow>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/file_associations.h"
#include "kvx32/base/help_path.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/messages/error_window.h"
#include "kvx32/messages/help_requests.h"
#include "kvx32/shell/program_icon.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/main_hints.h"
#include "resources/dialogs/main_ids.h"
#include "resources/menus/command_ids.h"
#include "resources/menus/menus.h"
#include "resources/strings/string_ids.h"
#include "resources/strings/string_table.h"

namespace {

using command_ids::kExit;
using command_ids::kLoadPasswords;

// The commands of the menu and the accelerator that the main dialog handles.
bool ForwardedToMainDialog(int id) {
  using namespace command_ids;
  for (int forwarded :
       {kHelpEncrypt, kHelpDecrypt, kHelpWipe, kHelpOnHelp, kAbout, kHelpSelect, kUserPasswords,
        kScreenLock, kDecrypt, kEncrypt, kSetup, kWipe, kSelectFiles, kHelpMain, kHelpContents}) {
    if (id == forwarded) return true;
  }
  return false;
}

}  // namespace

WNDPROC::WNDPROC() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(LoadString(string_ids::kProgramTitle).value_or("")));
  setWindowIcon(ProgramIcon());
  setMenuBar(BuildMenuBar(
      kMenuKvx32, this, [this](int id) { Command(id); }, [this](int id) { MenuHint(id); }));
  // The accelerator table is the one string 75 names.
  if (const auto name = LoadString(string_ids::kAcceleratorName)) {
    if (const AcceleratorTable* table = FindAcceleratorTable(*name))
      InstallAccelerators(*table, this, [this](int id) { Command(id); });
  }
}

WNDPROC::~WNDPROC() = default;

void WNDPROC::Create(const std::string& commandLine) {
  WriteFileAssociations(ProgramFilePath());
  LoadAppSettings();
  if (Settings().SWD) EnterLastWorkingDirectory();

  mainDialog_ = new MAINDLGPROC(this);
  mainDialog_->setWindowFlags(Qt::Widget);
  setCentralWidget(mainDialog_);
  mainDialog_->CreateModeless();

  // A menu item is enabled exactly when the main dialog's button of the
  // same command is.
  FollowControlsEnabled(menuBar(), [this](int id) -> QWidget* {
    return mainDialog_->HasItem(id) ? mainDialog_->Item(id) : nullptr;
  });
  mainDialog_->Command(kLoadPasswords);
  const int dea = Settings().DEA;
  mainDialog_->CheckRadioButton(main_ids::kDes1, main_ids::kXor, MethodButtonId(dea));
  Operation().currentMethod = MethodFromNumber(dea).value_or(CipherMethod::kDes3);
  mainDialog_->Command(Settings().SFX ? main_ids::kFormatExe : main_ids::kFormatArchive);
  // The temporary-drive record arrives with the output-directory dialog.

  // Neither sizing border nor maximize box: the window keeps the size of its
  // dialog.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // L and T place the window's outer corner, frame and title bar included,
  // so that (0, 0) keeps the title bar on the screen; closing reads the same
  // corner back. The desktop tells the frame's size only once the window is
  // on the screen, so the corner is set again then.
  framePosition_ = QPoint(Settings().L, Settings().T);
  move(framePosition_);
  winId();
  windowHandle()->installEventFilter(this);
  show();
  if (!commandLine.empty()) mainDialog_->OpenCommandLineFile(commandLine);
}

bool WNDPROC::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    if (pos() != framePosition_) move(framePosition_);
  }
  return QMainWindow::eventFilter(watched, event);
}

void WNDPROC::Command(int id) {
  if (id == kExit) {
    close();
    return;
  }
  if (mainDialog_ != nullptr && ForwardedToMainDialog(id)) mainDialog_->Command(id);
}

void WNDPROC::MenuHint(int id) {
  if (mainDialog_ != nullptr) mainDialog_->ShowHint(MenuHintFor(id));
}

void WNDPROC::closeEvent(QCloseEvent* event) {
  SaveWindowPosition(pos().x(), pos().y());
  if (Settings().SWD) SaveLastWorkingDirectory();
  if (mainDialog_ != nullptr) {
    mainDialog_->deleteLater();
    mainDialog_ = nullptr;
  }
  // The file table, selection list and temporary-drive record are released
  // here once the operations exist.
  ReleaseHelp();
  event->accept();
}

std::unique_ptr<WNDPROC> StartKvx32(const std::string& commandLine) {
  // Without the gauge class there is no program: end silently. The class is
  // registered once per process.
  static const bool gaugeRegistered = RegisterGaugeClass();
  if (!gaugeRegistered) return nullptr;
  // Errors are shown in the information dialog over the active window.
  InstallWindowErrorReporter();
  // F1 in any dialog opens the help file at that dialog's context.
  SetHelpHandler([](int context) { OpenHelp(context); });
  LoadWindowPosition();
  auto window = std::make_unique<WNDPROC>();
  window->Create(commandLine);
  return window;
}
