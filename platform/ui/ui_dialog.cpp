#include "platform/ui/ui_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "platform/ui/charset.h"
#include "platform/ui/ui_services.h"

namespace {

constexpr const char* kRawProperty = "kvxRaw";
constexpr int kRowButtonWidth = 88;
constexpr const char* kShownProperty = "kvxShown";
constexpr const char* kRadioGroupProperty = "kvxRadioGroup";

// A radio button that only changes its state by itself when the template
// says so; otherwise the procedure sets it in answer to the click.
class UiRadio : public QRadioButton {
 public:
  UiRadio(const QString& text, QWidget* parent, bool automatic)
      : QRadioButton(text, parent), automatic_(automatic) {
    setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override {
    if (!automatic_ || isChecked()) return;
    setChecked(true);
    // Clear the other buttons of the same radio group.
    const QVariant group = property(kRadioGroupProperty);
    for (auto* sibling : window()->findChildren<QRadioButton*>()) {
      if (sibling != this && sibling->property(kRadioGroupProperty) == group)
        sibling->setChecked(false);
    }
  }

 private:
  bool automatic_;
};

class UiCheck : public QCheckBox {
 public:
  UiCheck(const QString& text, QWidget* parent, bool automatic)
      : QCheckBox(text, parent), automatic_(automatic) {}

 protected:
  void nextCheckState() override {
    if (automatic_) QCheckBox::nextCheckState();
  }

 private:
  bool automatic_;
};

// The limit of what the user may type into an edit field. Unlike a maximum
// length it leaves a longer text set by the program whole: such a text may
// be shortened but not lengthened.
class TypingLimit : public QValidator {
 public:
  TypingLimit(int limit, QLineEdit* edit)
      : QValidator(edit), limit_(limit), accepted_(edit->text().size()) {
    // The control shows the candidate text while it asks; the length to
    // compare with is the one last accepted.
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { accepted_ = text.size(); });
  }
  State validate(QString& input, int&) const override {
    return input.size() <= std::max<qsizetype>(limit_, accepted_) ? Acceptable : Invalid;
  }

 private:
  int limit_;
  qsizetype accepted_;
};

// A label that keeps its text whole but shows what does not fit shortened
// in the middle, with the whole text as tool tip.
class ElidedLabel : public QLabel {
 public:
  ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin() + 2, 0, -margin() - 2, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    setToolTip(shown == text() ? QString() : text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), shown);
  }
};

QPixmap Picture(PictureKind kind, const QWidget* widget) {
  QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
  if (kind == PictureKind::kWarning) which = QStyle::SP_MessageBoxWarning;
  if (kind == PictureKind::kQuestion) which = QStyle::SP_MessageBoxQuestion;
  const int size = widget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  return widget->style()->standardIcon(which).pixmap(size, size);
}

void RememberRaw(QObject* widget, std::string_view raw, const QString& shown) {
  widget->setProperty(kRawProperty, QByteArray(raw.data(), static_cast<qsizetype>(raw.size())));
  widget->setProperty(kShownProperty, shown);
}

std::string TextOf(const QObject* widget, const QString& current) {
  if (widget->property(kShownProperty).toString() == current &&
      widget->property(kRawProperty).isValid()) {
    return widget->property(kRawProperty).toByteArray().toStdString();
  }
  return FromDisplay(current);
}

}  // namespace

UiDialog::UiDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), number_(dialogTemplate.number), helpContext_(dialogTemplate.helpContext) {
  // A dialog without caption keeps an empty title bar rather than the
  // program name the desktop would put there.
  const QString caption = QString::fromUtf8(dialogTemplate.caption);
  setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Build(dialogTemplate);
  // Dialogs keep the size their layout gives them.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (helpContext_ != 0) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { RequestHelp(helpContext_); });
  }
}

UiDialog::~UiDialog() = default;

void UiDialog::Build(const DialogTemplate& dialogTemplate) {
  auto* grid = new QGridLayout(this);
  Watch(this, 0);
  int radioGroup = 0;
  for (const GroupTemplate& group : dialogTemplate.groups) {
    QWidget* box;
    if (group.caption[0] != '\0') {
      box = new QGroupBox(QString::fromUtf8(group.caption), this);
    } else {
      box = new QWidget(this);
    }
    Watch(box, 0);
    auto* inner = new QGridLayout(box);
    if (group.caption[0] == '\0') inner->setContentsMargins(0, 0, 0, 0);
    const bool buttonRow = group.layout == GroupLayout::kButtonRow;
    if (buttonRow) inner->setAlignment(Qt::AlignHCenter);
    for (const ControlTemplate& control : group.controls) {
      if (control.kind == ControlKind::kRadio && (control.style & kStyleGroupStart)) ++radioGroup;
      QWidget* widget = MakeControl(control, box, radioGroup);
      if (widget == nullptr) continue;
      if (buttonRow) {
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        widget->setMinimumWidth(kRowButtonWidth);
      }
      Qt::Alignment align;
      if (control.kind == ControlKind::kPicture) align = Qt::AlignTop | Qt::AlignHCenter;
      inner->addWidget(widget, control.row, control.column, control.rowSpan, control.columnSpan,
                       align);
      if (control.id > 0) {
        items_[control.id] = widget;
        Watch(widget, control.id);
      }
      if (control.style & kStyleDisabled) widget->setEnabled(false);
    }
    grid->addWidget(box, group.row, group.column, group.rowSpan, group.columnSpan);
  }
}

QWidget* UiDialog::MakeControl(const ControlTemplate& control, QWidget* parent, int radioGroup) {
  const QString text = QString::fromUtf8(control.text ? control.text : "");
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::kButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(false);
      if (control.style & kStyleDefault) {
        button->setDefault(true);
        defaultButton_ = id;
      }
      connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id, kBnClicked); });
      return button;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(control.style & kStyleReadOnly);
      if (control.style & kStylePassword) edit->setEchoMode(QLineEdit::Password);
      if (control.maxLength > 0) edit->setValidator(new TypingLimit(control.maxLength, edit));
      if (control.style & kStyleFixedFont)
        edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      connect(edit, &QLineEdit::textEdited, this, [this, id] { OnCommand(id, kEnChange); });
      return edit;
    }
    case ControlKind::kLabel: {
      QLabel* label = (control.style & kStyleEllipsis) ? new ElidedLabel(text, parent)
                                                       : new QLabel(text, parent);
      if (control.style & kStyleCentered) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
      }
      if (control.style & kStyleWrap) label->setWordWrap(true);
      if (control.style & kStyleFrame) {
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
      }
      if (control.style & kStyleFixedFont)
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::kList: {
      auto* list = new QListWidget(parent);
      if (control.style & kStyleExtendedSel) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
      } else if (control.style & kStyleMultiSel) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
      } else {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
      }
      list->setProperty("kvxSorted", bool(control.style & kStyleSorted));
      if (control.style & kStyleFixedFont)
        list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      connect(list, &QListWidget::itemSelectionChanged, this, [this, id] {
        if (listNotify_) OnCommand(id, kLbnSelChange);
      });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, id] { OnCommand(id, kLbnDblClk); });
      return list;
    }
    case ControlKind::kRadio: {
      auto* radio = new UiRadio(text, parent, control.style & kStyleAutoRadio);
      radio->setProperty(kRadioGroupProperty, radioGroup);
      connect(radio, &QRadioButton::clicked, this, [this, id] { OnCommand(id, kBnClicked); });
      return radio;
    }
    case ControlKind::kCheck: {
      auto* check = new UiCheck(text, parent, control.style & kStyleAutoRadio);
      connect(check, &QCheckBox::clicked, this, [this, id] { OnCommand(id, kBnClicked); });
      return check;
    }
    case ControlKind::kPicture: {
      auto* label = new QLabel(parent);
      label->setPixmap(Picture(control.picture, this));
      return label;
    }
    case ControlKind::kCustom:
      return CreateRegisteredControl(control.className ? control.className : "", parent, control);
  }
  return nullptr;
}

void UiDialog::Watch(QWidget* widget, int id) {
  watchedIds_[widget] = id;
  widget->installEventFilter(this);
}

bool UiDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    auto it = watchedIds_.find(watched);
    if (it != watchedIds_.end() && it->second != hoverId_) {
      hoverId_ = it->second;
      OnHover(hoverId_);
    }
  }
  return QDialog::eventFilter(watched, event);
}

int UiDialog::RunModal() {
  ended_ = false;
  endValue_ = 0;
  if (!OnInitDialog() || ended_) return endValue_;
  if (const auto* answer = FindDialogAnswer(number_)) {
    auto call = *answer;
    QTimer::singleShot(0, this, [this, call] { call(*this); });
  }
  setModal(true);
  exec();
  return endValue_;
}

void UiDialog::CreateModeless() {
  ended_ = false;
  OnInitDialog();
}

void UiDialog::EndDialog(int value) {
  endValue_ = value;
  ended_ = true;
  for (const auto& [id, qtId] : timers_) killTimer(qtId);
  timers_.clear();
  done(value);
}

void UiDialog::reject() { OnCommand(kIdCancel, kBnClicked); }

void UiDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    OnCommand(kIdCancel, kBnClicked);
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    // Enter presses the focused push button, else the default button, else
    // it is command 1.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
      return;
    }
    int id = kIdOk;
    if (defaultButton_ != 0 && IsItemEnabled(defaultButton_)) id = defaultButton_;
    OnCommand(id, kBnClicked);
    return;
  }
  QDialog::keyPressEvent(event);
}

void UiDialog::timerEvent(QTimerEvent* event) {
  for (const auto& [id, qtId] : timers_) {
    if (qtId == event->timerId()) {
      OnTimer(id);
      return;
    }
  }
  QDialog::timerEvent(event);
}

void UiDialog::SetTimer(int timerId, int milliseconds) {
  KillTimer(timerId);
  timers_[timerId] = startTimer(milliseconds);
}

void UiDialog::KillTimer(int timerId) {
  auto it = timers_.find(timerId);
  if (it == timers_.end()) return;
  killTimer(it->second);
  timers_.erase(it);
}

QWidget* UiDialog::Item(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

QListWidget* UiDialog::List(int id) const { return qobject_cast<QListWidget*>(Item(id)); }

std::string UiDialog::ItemText(int id) const {
  QWidget* w = Item(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return TextOf(edit, edit->text());
  if (auto* label = qobject_cast<QLabel*>(w)) return TextOf(label, label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return FromDisplay(button->text());
  return {};
}

void UiDialog::SetItemText(int id, std::string_view text) {
  QWidget* w = Item(id);
  const QString shown = ToDisplay(text);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(shown);
    RememberRaw(edit, text, shown);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(shown);
    RememberRaw(label, text, shown);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(shown);
  } else if (w != nullptr) {
    w->setWindowTitle(shown);
  }
}

void UiDialog::LimitText(int id, int maxLength) {
  auto* edit = qobject_cast<QLineEdit*>(Item(id));
  if (edit == nullptr) return;
  delete edit->validator();
  edit->setValidator(maxLength > 0 ? new TypingLimit(maxLength, edit) : nullptr);
}

void UiDialog::EnableItem(int id, bool enable) {
  if (QWidget* w = Item(id)) w->setEnabled(enable);
}

bool UiDialog::IsItemEnabled(int id) const {
  QWidget* w = Item(id);
  return w != nullptr && w->isEnabled();
}

void UiDialog::CheckButton(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(Item(id))) {
    button->setCheckable(true);
    button->setChecked(checked);
  }
}

bool UiDialog::IsButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Item(id));
  return button != nullptr && button->isChecked();
}

void UiDialog::CheckRadioButton(int first, int last, int id) {
  for (auto& [itemId, widget] : items_) {
    if (itemId < first || itemId > last) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) radio->setChecked(itemId == id);
  }
}

void UiDialog::SetFocusItem(int id) {
  if (QWidget* w = Item(id)) w->setFocus(Qt::OtherFocusReason);
}

int UiDialog::FocusItem() const {
  QWidget* focus = focusWidget();
  for (const auto& [id, widget] : items_) {
    if (widget == focus || (focus != nullptr && widget->isAncestorOf(focus))) return id;
  }
  return 0;
}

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

void UiDialog::ClickItem(int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(Item(id))) {
    if (button->isEnabled()) button->click();
  }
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
