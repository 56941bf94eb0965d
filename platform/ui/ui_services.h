#pragma once
#include <functional>
#include <string>

#include "platform/ui/dialog_template.h"

class QWidget;
class UiDialog;

// Test answers: when a modal dialog with this number opens, `answer` runs
// with the open dialog, once all pending events are handled; it usually
// clicks a button that ends the dialog. Number 0 answers any dialog that has
// no answer of its own.
void SetDialogAnswer(int dialogNumber, std::function<void(UiDialog&)> answer);
void ClearDialogAnswers();
const std::function<void(UiDialog&)>* FindDialogAnswer(int dialogNumber);

// F1 in a dialog asks for its help context through this handler.
void SetHelpHandler(std::function<void(int context)> handler);
void RequestHelp(int context);

// Handles the events that are waiting, unless `stop` says to stop; returns
// early once it does.
void PumpEvents(const std::function<bool()>& stop);

// Whether a modal dialog other than widget's own window is open: the window
// is blocked then, as the window system blocks its mouse and keys, so a
// click that still reaches it (the accessibility bridge's press action, a
// command queued before the dialog opened) starts nothing.
bool BlockedByModalDialog(const QWidget* widget);

// The desktop's warning sound.
void Beep();

// The window system's own message box with an OK button, for the few texts
// that are not the program's message dialogs.
void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text);

// The hourglass for as long as the object lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Control classes of the program's own, created by name from templates.
using ControlFactory = std::function<QWidget*(QWidget* parent, const ControlTemplate&)>;
// False if the name is taken already.
bool RegisterControlClass(const std::string& name, ControlFactory factory);
void UnregisterControlClass(const std::string& name);
QWidget* CreateRegisteredControl(const std::string& name, QWidget* parent,
                                 const ControlTemplate& control);
