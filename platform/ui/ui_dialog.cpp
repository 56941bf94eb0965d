#include "platform/ui/ui_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include "base/wipe_bytes.h"
#include "platform/ui/charset.h"
#include "platform/ui/ui_controls.h"
#include "platform/ui/ui_field_labels.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"

namespace {

constexpr int kRowButtonWidth = 88;

void WipeString(std::string& bytes) {
  // Must come before clear(), which sets the size to 0 and would leave nothing to wipe.
  WipeBytes(bytes.data(), bytes.size());
  bytes.clear();
}

// Clears the text's characters when nothing else shares them any more (a
// field that still shows them keeps its own), then lets it go.
void WipeText(QString& text) {
  // On a shared text the non-const data() would first make a private copy, and the wipe would
  // reach that copy only.
  if (!text.isEmpty() && text.isDetached()) {
    WipeBytes(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
  }
  text = QString();
}

}  // namespace

UiDialog::UiDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), number_(dialogTemplate.number), helpContext_(dialogTemplate.helpContext) {
  // A dialog without caption keeps an empty title bar rather than the
  // program name the desktop would put there.
  const QString caption = UiText(dialogTemplate.textContext, dialogTemplate.caption);
  setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
  // A title bar with a close box only: dialogs keep their size, so they
  // offer neither a maximize box nor a help box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Build(dialogTemplate);
  // Dialogs keep the size their layout gives them.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (helpContext_ != 0) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { RequestHelp(helpContext_); });
  }
}

UiDialog::~UiDialog() {
  // The child widgets still exist here, as the base class deletes them after this body, so the
  // fields can be emptied through them.
  WipeSecretItems();
  for (auto& [widget, raw] : rawTexts_) {
    WipeString(raw.bytes);
    WipeText(raw.shown);
  }
}

void UiDialog::Build(const DialogTemplate& dialogTemplate) {
  auto* grid = new QGridLayout(this);
  Watch(this, 0);
  int radioGroup = 0;
  const ControlEvents events{[this](int id, int notification) {
                               if (notification == kBnClicked && BlockedByModalDialog(this)) return;
                               OnCommand(id, notification);
                             },
                             [this] { return listNotify_; }};
  for (const GroupTemplate& group : dialogTemplate.groups) {
    QWidget* box;
    if (group.caption[0] != '\0') {
      box = new QGroupBox(UiText(dialogTemplate.textContext, group.caption), this);
    } else {
      box = new QWidget(this);
    }
    Watch(box, 0);
    auto* inner = new QGridLayout(box);
    if (group.caption[0] == '\0') inner->setContentsMargins(0, 0, 0, 0);
    const bool buttonRow = group.layout == GroupLayout::kButtonRow;
    if (buttonRow) inner->setAlignment(Qt::AlignHCenter);
    std::vector<std::pair<const ControlTemplate*, QWidget*>> placed;
    // The group's controls with their texts in the user's language; the
    // copies stay in place while the group's fields are named.
    std::vector<ControlTemplate> controls(group.controls.begin(), group.controls.end());
    for (ControlTemplate& control : controls) {
      control.text = TranslatedTemplateText(dialogTemplate.textContext, control.text);
      control.accessibleName =
          TranslatedTemplateText(dialogTemplate.textContext, control.accessibleName);
    }
    for (const ControlTemplate& control : controls) {
      if (control.kind == ControlKind::kRadio && (control.style & kStyleGroupStart)) ++radioGroup;
      QWidget* widget = CreateControl(control, box, radioGroup, events);
      if (widget == nullptr) continue;
      if (control.accessibleName != nullptr)
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
      if (control.kind == ControlKind::kButton && (control.style & kStyleDefault))
        defaultButton_ = control.id;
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
      if (control.style & kStyleSecret) secretItems_.push_back(control.id);
      placed.emplace_back(&control, widget);
    }
    NameFieldsByLabels(placed);
    grid->addWidget(box, group.row, group.column, group.rowSpan, group.columnSpan);
  }
}

void UiDialog::Watch(QWidget* widget, int id) {
  watchedIds_[widget] = id;
  widget->installEventFilter(this);
}

bool UiDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Enter || type == QEvent::Leave) {
    // Entering a control names it. Leaving one for the surface around it
    // brings no Enter (the pointer never left that surface), so the widget
    // now under the pointer names the place.
    QWidget* place = qobject_cast<QWidget*>(watched);
    if (type == QEvent::Leave) place = QApplication::widgetAt(QCursor::pos());
    while (place != nullptr && watchedIds_.find(place) == watchedIds_.end())
      place = place->parentWidget();
    // hoverId_ starts at -1, so the first place is reported even if it is 0. Going from a group
    // box to the dialog around it stays at 0 and reports nothing. Outside the program's windows
    // place is nullptr and the last id is kept.
    if (place != nullptr && watchedIds_[place] != hoverId_) {
      hoverId_ = watchedIds_[place];
      OnHover(hoverId_);
    }
  }
  // Edit fields report gaining and losing the focus.
  if ((type == QEvent::FocusIn || type == QEvent::FocusOut) &&
      qobject_cast<QLineEdit*>(watched) != nullptr) {
    const auto it = watchedIds_.find(watched);
    if (it != watchedIds_.end() && it->second > 0)
      OnCommand(it->second, type == QEvent::FocusIn ? kEnSetFocus : kEnKillFocus);
  }
  return QDialog::eventFilter(watched, event);
}

int UiDialog::RunModal() {
  // A dialog may run again; the end of the run before must not count for this one.
  ended_ = false;
  endValue_ = 0;
  // The procedure may end the dialog while it initialises it.
  OnInitDialog();
  // Without this return exec() would open the dialog all the same, since an end before exec() has
  // no event loop to leave.
  if (ended_) return endValue_;
  if (const auto* answer = FindDialogAnswer(number_)) {
    // The call runs later, from the event loop in exec(), so it holds its own copy of the answer.
    // With `this` as context it is dropped if the dialog is gone by then.
    auto call = *answer;
    QTimer::singleShot(0, this, [this, call] { call(*this); });
  }
  setModal(true);
  exec();
  return endValue_;
}

void UiDialog::CreateModeless() {
  ended_ = false;
  // The procedure may end the dialog here too; Ended() then tells the caller.
  OnInitDialog();
}

void UiDialog::EndDialog(int value) {
  // Whoever needs the text of a secret field must read it before calling EndDialog.
  WipeSecretItems();
  endValue_ = value;
  ended_ = true;
  // Stopped before done(), so that no tick reaches OnTimer after the end.
  for (const auto& [id, qtId] : timers_) killTimer(qtId);
  timers_.clear();
  done(value);
}

// Closing by the title bar arrives here. It only sends the cancel command; the dialog stays open
// until the procedure calls EndDialog.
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
    // With an enabled default button 7 the command is 7; if that button is disabled or there is
    // none, it is kIdOk, even when no control has that id.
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
      // The loop must not go on: OnTimer may call SetTimer, KillTimer or EndDialog, which change
      // timers_.
      return;
    }
  }
  QDialog::timerEvent(event);
}

void UiDialog::SetTimer(int timerId, int milliseconds) {
  // A timer already running under this id would otherwise tick on with its Qt id lost, and nothing
  // here could stop it.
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

std::string UiDialog::TextOf(const QWidget* widget, const QString& current) const {
  const auto it = rawTexts_.find(widget);
  // A changed text is converted from what is shown. Once the user has typed it back to the
  // remembered text, the remembered bytes count again.
  if (it != rawTexts_.end() && it->second.shown == current) return it->second.bytes;
  return FromDisplay(current);
}

void UiDialog::Remember(const QWidget* widget, std::string_view bytes, const QString& shown) {
  RawText& raw = rawTexts_[widget];
  // Wiped before the new bytes go in, because a shorter text would leave the tail of the old one
  // in the buffer: "xy" over "abcdef" leaves "def". So `bytes` must not point into the remembered
  // string itself.
  WipeString(raw.bytes);
  raw.bytes.assign(bytes);
  WipeText(raw.shown);
  raw.shown = shown;
}

std::string UiDialog::ItemText(int id) const {
  QWidget* w = Item(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return TextOf(edit, edit->text());
  if (auto* label = qobject_cast<QLabel*>(w)) return TextOf(label, label->text());
  // Buttons have no remembered bytes; theirs are converted from the caption each time.
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return FromDisplay(button->text());
  return {};
}

// The text a field held is taken before it is replaced, so that once the
// field and the remembered copy have let go of it, it can be wiped. Setting
// an edit's text also ends its undo history.
void UiDialog::SetItemText(int id, std::string_view text) {
  QWidget* w = Item(id);
  const QString shown = ToDisplay(text);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    QString held = edit->text();
    // Handlers of textChanged run inside this call, when the remembered entry is still that of the
    // old text.
    edit->setText(shown);
    Remember(edit, text, shown);
    WipeText(held);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    QString held = label->text();
    label->setText(shown);
    Remember(label, text, shown);
    WipeText(held);
    // A field that takes its accessible name from this label gets the new text as its name.
    FollowLabel(label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(shown);
  } else if (w != nullptr) {
    w->setWindowTitle(shown);
  }
}

void UiDialog::WipeSecretItems() {
  // Going through SetItemText wipes the remembered bytes along with the field's text.
  for (const int id : secretItems_) SetItemText(id, "");
}

void UiDialog::LimitText(int id, int maxLength) {
  auto* edit = qobject_cast<QLineEdit*>(Item(id));
  if (edit == nullptr) return;
  // setValidator() does not delete the validator it replaces; the old one would live on as a child
  // of the edit.
  delete edit->validator();
  // Zero or less lifts the limit. With limit 8 on a field holding 12 characters the user may cut
  // it to 10, but then not go back to 11.
  edit->setValidator(maxLength > 0 ? new TypingLimit(maxLength, edit) : nullptr);
}

void UiDialog::SetItemShortener(int id, TextShortener shorten) {
  if (QWidget* label = Item(id)) SetLabelShortener(label, std::move(shorten));
}

void UiDialog::EnableItem(int id, bool enable) {
  if (QWidget* w = Item(id)) w->setEnabled(enable);
}

bool UiDialog::IsItemEnabled(int id) const {
  QWidget* w = Item(id);
  // Also false while a widget around the control is disabled.
  return w != nullptr && w->isEnabled();
}

void UiDialog::CheckButton(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(Item(id))) {
    // Qt ignores setChecked() on a button that is not checkable, as a push button is by default.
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
    // With 10, 12 and 11 this clears 10 and 12 and checks 11; ids outside the range are left
    // alone. Where Qt keeps the buttons exclusive, the checked one goes out only when another is
    // checked.
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) radio->setChecked(itemId == id);
  }
}

void UiDialog::SetFocusItem(int id) {
  if (QWidget* w = Item(id)) w->setFocus(Qt::OtherFocusReason);
}

int UiDialog::FocusItem() const {
  QWidget* focus = focusWidget();
  for (const auto& [id, widget] : items_) {
    // The focus may sit in a child widget of a control; the control's id is returned then too.
    if (widget == focus || (focus != nullptr && widget->isAncestorOf(focus))) return id;
  }
  return 0;
}

void UiDialog::ClickItem(int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(Item(id))) {
    if (button->isEnabled()) button->click();
  }
}
