#include "platform/ui/ui_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMessageBox>
#include <QWidget>
#include <map>

namespace {

std::map<int, std::function<void(UiDialog&)>>& Answers() {
  static std::map<int, std::function<void(UiDialog&)>> answers;
  return answers;
}

std::function<void(int)>& HelpHandler() {
  static std::function<void(int)> handler;
  return handler;
}

std::map<std::string, ControlFactory>& ControlClasses() {
  static std::map<std::string, ControlFactory> classes;
  return classes;
}

}  // namespace

void SetDialogAnswer(int dialogNumber, std::function<void(UiDialog&)> answer) {
  // A second answer for the same number replaces the first.
  Answers()[dialogNumber] = std::move(answer);
}

void ClearDialogAnswers() { Answers().clear(); }

// With answers for 0 and 13, dialog 15 gets that of 0. The pointer leads into the map and dangles
// once ClearDialogAnswers has run.
const std::function<void(UiDialog&)>* FindDialogAnswer(int dialogNumber) {
  auto& answers = Answers();
  auto it = answers.find(dialogNumber);
  if (it == answers.end()) it = answers.find(0);
  return it == answers.end() ? nullptr : &it->second;
}

void SetHelpHandler(std::function<void(int)> handler) { HelpHandler() = std::move(handler); }

void RequestHelp(int context) {
  if (HelpHandler()) HelpHandler()(context);
}

void PumpEvents(const std::function<bool()>& stop) {
  // If `stop` is true at the start, no event is handled; an empty `stop` lets both passes run.
  if (stop && stop()) return;
  // One pass handles what is queued now, including events posted by earlier
  // handlers of this pass; a second pass catches what those queued.
  for (int pass = 0; pass < 2; ++pass) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (stop && stop()) return;
  }
}

bool BlockedByModalDialog(const QWidget* widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && (widget == nullptr || widget->window() != modal);
}

void Beep() { QApplication::beep(); }

void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text) {
  QMessageBox::information(parent, QString::fromStdString(caption), QString::fromStdString(text));
}

// Qt stacks override cursors, so nested objects work as long as each restores its own.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

bool RegisterControlClass(const std::string& name, ControlFactory factory) {
  // emplace leaves an existing entry alone, so the first factory stays.
  return ControlClasses().emplace(name, std::move(factory)).second;
}

void UnregisterControlClass(const std::string& name) { ControlClasses().erase(name); }

QWidget* CreateRegisteredControl(const std::string& name, QWidget* parent,
                                 const ControlTemplate& control) {
  auto it = ControlClasses().find(name);
  return it == ControlClasses().end() ? nullptr : it->second(parent, control);
}
