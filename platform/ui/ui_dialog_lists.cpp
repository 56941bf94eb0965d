#include <QListWidget>

#include "platform/ui/charset.h"
#include "platform/ui/ui_dialog.h"

// The list-box operations of UiDialog.

void UiDialog::ListReset(int id) {
  if (auto* list = List(id)) {
    listNotify_ = false;
    list->clear();
    listNotify_ = true;
  }
}

int UiDialog::ListAddString(int id, std::string_view text) {
  auto* list = List(id);
  if (list == nullptr) return -1;
  const QString shown = ToDisplay(text);
  int row = list->count();
  if (list->property("kvxSorted").toBool()) {
    // First line that sorts after the new one, without regard to case.
    int lo = 0, hi = list->count();
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (QString::compare(list->item(mid)->text(), shown, Qt::CaseInsensitive) <= 0) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    row = lo;
  }
  auto* item = new QListWidgetItem(shown);
  item->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  listNotify_ = false;
  list->insertItem(row, item);
  listNotify_ = true;
  return row;
}

void UiDialog::ListDeleteString(int id, int index) {
  auto* list = List(id);
  if (list == nullptr || index < 0 || index >= list->count()) return;
  listNotify_ = false;
  delete list->takeItem(index);
  listNotify_ = true;
}

int UiDialog::ListCount(int id) const {
  auto* list = List(id);
  return list == nullptr ? 0 : list->count();
}

std::string UiDialog::ListText(int id, int index) const {
  auto* list = List(id);
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return list->item(index)->data(Qt::UserRole).toByteArray().toStdString();
}

int UiDialog::ListCurSel(int id) const {
  auto* list = List(id);
  if (list == nullptr) return -1;
  const auto selected = list->selectedItems();
  if (selected.isEmpty()) return -1;
  return list->row(selected.first());
}

void UiDialog::ListSetCurSel(int id, int index) {
  auto* list = List(id);
  if (list == nullptr) return;
  listNotify_ = false;
  list->clearSelection();
  if (index >= 0 && index < list->count()) {
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
  listNotify_ = true;
}

std::vector<int> UiDialog::ListSelItems(int id) const {
  std::vector<int> rows;
  auto* list = List(id);
  if (list == nullptr) return rows;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) rows.push_back(i);
  }
  return rows;
}

void UiDialog::ListSetSel(int id, int index, bool selected) {
  auto* list = List(id);
  if (list == nullptr) return;
  listNotify_ = false;
  if (index < 0) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(selected);
  } else if (index < list->count()) {
    list->item(index)->setSelected(selected);
  }
  listNotify_ = true;
}

int UiDialog::ListFindExact(int id, std::string_view text) const {
  auto* list = List(id);
  if (list == nullptr) return -1;
  const QString shown = ToDisplay(text);
  for (int i = 0; i < list->count(); ++i) {
    if (QString::compare(list->item(i)->text(), shown, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

void UiDialog::PickListLine(int id, int index) {
  auto* list = List(id);
  if (list == nullptr || index < 0 || index >= list->count()) return;
  if (list->selectionMode() == QAbstractItemView::SingleSelection) {
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    list->item(index)->setSelected(!list->item(index)->isSelected());
  }
}

void UiDialog::DoubleClickListLine(int id, int index) {
  auto* list = List(id);
  if (list == nullptr || index < 0 || index >= list->count()) return;
  PickListLine(id, index);
  if (list->selectionMode() != QAbstractItemView::SingleSelection)
    list->item(index)->setSelected(true);
  emit list->itemDoubleClicked(list->item(index));
}
