#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <string>

#include "platform/ui/menu_template.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"

namespace {

// "&Beenden\tAlt+F4": the menu shows the key behind the tab at the item's
// right. Given as the action's shortcut, the key is shown there as well
// while the action's text, and so its accessible name, is the item's name
// alone. The accelerator table carries out the key: the action's own
// shortcut only applies while the menu itself has the focus, which it never
// takes.
void ShowItemText(QAction* action, const QString& text) {
  const qsizetype tab = text.indexOf(u'\t');
  const QKeySequence key =
      tab < 0 ? QKeySequence() : QKeySequence(text.mid(tab + 1), QKeySequence::PortableText);
  if (key.isEmpty() || key[0] == QKeyCombination(Qt::Key_unknown)) {
    action->setText(text);
    return;
  }
  action->setText(text.left(tab));
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

std::string MenuTextContext(const MenuTemplate& menu) { return std::string("Menu ") + menu.name; }

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window,
                       std::function<void(int)> onCommand, std::function<void(int)> onHighlight) {
  auto* bar = new QMenuBar(window);
  const std::string context = MenuTextContext(menu);
  for (const PopupTemplate& popup : menu.popups) {
    QMenu* qmenu = bar->addMenu(UiText(context, popup.text));
    for (const MenuItemTemplate& item : popup.items) {
      QAction* action = qmenu->addAction(QString());
      ShowItemText(action, UiText(context, item.text));
      const int id = item.id;
      action->setData(id);
      // Queued: the bridge's press action on an item returns before the
      // dialog the command opens runs, as a click returns to the menu.
      QObject::connect(
          action, &QAction::triggered, window,
          [window, onCommand, id] {
            if (!BlockedByModalDialog(window)) onCommand(id);
          },
          Qt::QueuedConnection);
      QObject::connect(action, &QAction::hovered, window, [onHighlight, id] { onHighlight(id); });
    }
    QObject::connect(qmenu, &QMenu::aboutToHide, window, [onHighlight] { onHighlight(0); });
  }
  // The bar reports the highlighted action of its popups too; its own popup
  // titles carry no id.
  QObject::connect(bar, &QMenuBar::hovered, window,
                   [onHighlight](QAction* action) { onHighlight(action->data().toInt()); });
  return bar;
}

namespace {

// Gives its action the enabled state of the control it watches.
class EnabledFollower : public QObject {
 public:
  EnabledFollower(QAction* action, QWidget* control) : QObject(action), action_(action) {
    action->setEnabled(control->isEnabled());
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange)
      action_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
    return false;
  }

 private:
  QAction* action_;
};

}  // namespace

void FollowControlsEnabled(QMenuBar* bar, const std::function<QWidget*(int id)>& controlOf) {
  for (QAction* action : bar->findChildren<QAction*>()) {
    bool hasId = false;
    const int id = action->data().toInt(&hasId);
    if (!hasId || id == 0) continue;
    if (QWidget* control = controlOf(id)) new EnabledFollower(action, control);
  }
}

void InstallAccelerators(const AcceleratorTable& table, QWidget* window,
                         std::function<void(int)> onCommand) {
  for (const AcceleratorTemplate& key : table.keys) {
    auto* shortcut = new QShortcut(QKeySequence(key.key), window);
    shortcut->setContext(Qt::WindowShortcut);
    const int command = key.command;
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [onCommand, command] { onCommand(command); });
  }
}
