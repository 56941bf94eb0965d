#include <QListWidget>
#include <algorithm>

#include "base/visible_name.h"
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

namespace {

bool IsSorted(const QListWidget* list) { return list->property("kvxSorted").toBool(); }
bool HasTabStops(const QListWidget* list) { return list->property("kvxTabStops").toBool(); }

// Bytes as a line shows them: control characters and bidirectional
// overrides made visible ("^[" for an escape, "<U+202E>"), so that a name
// from outside can neither break a line nor hide in it. The line's bytes
// stay as they are, as the item's data.
QString VisibleDisplay(std::string_view bytes) {
  return ToDisplay(ShowsAsItIs(bytes) ? bytes : VisibleName(bytes));
}

// What a sorted list orders and finds by: in a list with tab stops the
// whole line, what stands behind the tab included; in any other list what
// the line shows.
QString LineKey(const QListWidget* list, std::string_view text) {
  return HasTabStops(list) ? ToDisplay(text) : VisibleDisplay(text);
}

QString SortKey(const QListWidget* list, const QListWidgetItem* item) {
  if (!HasTabStops(list)) return item->text();
  return ToDisplay(item->data(Qt::UserRole).toByteArray().toStdString());
}

bool SortsBefore(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// A line's sort key with, for a line of plain ASCII, its lower-case bytes:
// two such lines compare as those bytes, which orders them exactly as
// SortsBefore does, only faster. Sorting many lines needs that.
struct SortLine {
  explicit SortLine(QString shown) : key(std::move(shown)) {
    ascii = std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) return;
    lower.resize(static_cast<std::size_t>(key.size()));
    for (qsizetype i = 0; i < key.size(); ++i) {
      const char16_t c = key[i].unicode();
      lower[static_cast<std::size_t>(i)] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
  }
  QString key;
  std::string lower;
  bool ascii = false;
};

bool SortsBefore(const SortLine& a, const SortLine& b) {
  if (a.ascii && b.ascii) return a.lower < b.lower;
  return SortsBefore(a.key, b.key);
}

// A line of the list, key its LineKey. It shows all of its text, or in a
// list with tab stops its text up to the first tab.
QListWidgetItem* MakeItem(const QListWidget* list, std::string_view text, const QString& key) {
  auto* item = new QListWidgetItem(
      HasTabStops(list) ? VisibleDisplay(text.substr(0, text.find('\t'))) : key);
  item->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  return item;
}

}  // namespace

int UiDialog::ListAddString(int id, std::string_view text) {
  auto* list = List(id);
  if (list == nullptr) return -1;
  int row = list->count();
  const QString key = LineKey(list, text);
  if (IsSorted(list)) {
    // First line that sorts after the new one, without regard to case.
    int lo = 0, hi = list->count();
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (!SortsBefore(key, SortKey(list, list->item(mid)))) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    row = lo;
  }
  listNotify_ = false;
  list->insertItem(row, MakeItem(list, text, key));
  listNotify_ = true;
  return row;
}

void UiDialog::ListAddStrings(int id, const std::vector<std::string>& texts) {
  auto* list = List(id);
  if (list == nullptr || texts.empty()) return;
  listNotify_ = false;
  list->setUpdatesEnabled(false);
  if (!IsSorted(list)) {
    for (const std::string& text : texts) list->addItem(MakeItem(list, text, LineKey(list, text)));
  } else {
    // The new lines in order, equal ones as they came; then merged behind
    // the held lines they equal, as one insertion after the other would.
    struct Line {
      SortLine sort;
      const std::string* text;
    };
    std::vector<Line> added;
    added.reserve(texts.size());
    for (const std::string& text : texts) added.push_back({SortLine(LineKey(list, text)), &text});
    std::stable_sort(added.begin(), added.end(),
                     [](const Line& a, const Line& b) { return SortsBefore(a.sort, b.sort); });

    const int held = list->count();
    const int current = list->currentRow();
    std::vector<QListWidgetItem*> items;
    std::vector<bool> marked;
    items.reserve(static_cast<std::size_t>(held) + added.size());
    marked.reserve(items.capacity());
    int currentAt = -1;
    std::size_t next = 0;
    for (int row = 0; row < held; ++row) {
      const QListWidgetItem* old = list->item(row);
      const SortLine key(SortKey(list, old));
      while (next < added.size() && SortsBefore(added[next].sort, key)) {
        items.push_back(MakeItem(list, *added[next].text, added[next].sort.key));
        ++next;
        marked.push_back(false);
      }
      if (row == current) currentAt = static_cast<int>(items.size());
      items.push_back(old->clone());
      marked.push_back(old->isSelected());
    }
    while (next < added.size()) {
      items.push_back(MakeItem(list, *added[next].text, added[next].sort.key));
      ++next;
      marked.push_back(false);
    }
    list->clear();
    for (QListWidgetItem* item : items) list->addItem(item);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (marked[i]) items[i]->setSelected(true);
    }
    if (currentAt >= 0) list->setCurrentRow(currentAt, QItemSelectionModel::NoUpdate);
  }
  list->setUpdatesEnabled(true);
  listNotify_ = true;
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

int UiDialog::ListCaretIndex(int id) const {
  auto* list = List(id);
  return list == nullptr ? -1 : list->currentRow();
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
  const QString key = LineKey(list, text);
  for (int i = 0; i < list->count(); ++i) {
    if (QString::compare(SortKey(list, list->item(i)), key, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

void UiDialog::PickListLine(int id, int index) {
  auto* list = List(id);
  if (list == nullptr || index < 0 || index >= list->count()) return;
  if (list->selectionMode() == QAbstractItemView::SingleSelection) {
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    // The clicked line becomes the one at the cursor and changes its mark.
    list->setCurrentRow(index, QItemSelectionModel::Toggle);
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
