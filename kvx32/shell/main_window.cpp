#include "kvx32/shell/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QWindow>

#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/main_dialog.h"
#include "kvx32/dialogs/operation_state.h"
#include "kvx32/shell/app_settings.h"
#include "kvx32/shell/file_associations.h"
#include "kvx32/shell/help_path.h"
#include "kvx32/shell/help_requests.h"
#include "kvx32/shell/program_icon.h"
#include "kvx32/shell/report_error.h"
#include "platform/ui/ui_services.h"
#include "resources/menus/menus.h"
#include "resources/strings/string_table.h"

namespace {

enum : int {
  kLoadPasswords = 340,
  kFormatExe = 401,
  kFormatArchive = 402,
  kExit = 214,
};

// Menu hints by item; 50 (blanks) for anything else.
int MenuHintFor(int id) {
  switch (id) {
    case 201:
      return 51;
    case 200:
      return 52;
    case 204:
      return 53;
    case 214:
      return 54;
    case 202:
      return 55;
    case 998:
      return 56;
    case 207:
      return 68;
    case 52:
      return 58;
    case 53:
      return 59;
    case 54:
      return 60;
    case 56:
      return 61;
    case 57:
      return 62;
    case 58:
      return 121;
    case 59:
      return 131;
    case 63:
      return 133;
    default:
      return 50;
  }
}

bool ForwardedToMainDialog(int id) {
  switch (id) {
    case 52:
    case 53:
    case 54:
    case 56:
    case 57:
    case 58:
    case 59:
    case 63:
    case 200:
    case 201:
    case 202:
    case 204:
    case 207:
    case 900:
    case 998:
      return true;
    default:
      return false;
  }
}

}  // namespace

WNDPROC::WNDPROC() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(LoadString(73).value_or("")));
  setWindowIcon(ProgramIcon());
  setMenuBar(BuildMenuBar(
      kMenuKvx32, this, [this](int id) { Command(id); }, [this](int id) { MenuHint(id); }));
  // The accelerator table is the one string 75 names.
  if (const auto name = LoadString(75)) {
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

  mainDialog_->Command(kLoadPasswords);
  const int dea = Settings().DEA;
  mainDialog_->CheckRadioButton(373, 376, MethodButtonId(dea));
  Operation().currentMethod = MethodFromNumber(dea).value_or(CipherMethod::kDes3);
  mainDialog_->Command(Settings().SFX ? kFormatExe : kFormatArchive);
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
  // F1 in any dialog opens the help file at that dialog's context.
  SetHelpHandler([](int context) { OpenHelp(context); });
  LoadWindowPosition();
  auto window = std::make_unique<WNDPROC>();
  window->Create(commandLine);
  return window;
}
