#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "platform/ui/menu_template.h"

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window,
                       std::function<void(int)> onCommand, std::function<void(int)> onHighlight) {
  auto* bar = new QMenuBar(window);
  for (const PopupTemplate& popup : menu.popups) {
    QMenu* qmenu = bar->addMenu(QString::fromUtf8(popup.text));
    for (const MenuItemTemplate& item : popup.items) {
      QAction* action = qmenu->addAction(QString::fromUtf8(item.text));
      const int id = item.id;
      action->setData(id);
      QObject::connect(action, &QAction::triggered, window, [onCommand, id] { onCommand(id); });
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
