#include "platform/ui/ui_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "platform/ui/ui_radio_accessible.h"
#include "platform/ui/ui_services.h"
#include "platform/ui/ui_translation.h"

namespace {

constexpr const char* kRadioGroupProperty = "kvxRadioGroup";
// The characters a list with tab stops shows in front of its tabs.
constexpr int kTabStopColumns = 56;
constexpr int kTabStopLines = 10;

// A radio button that only changes its state by itself when the template
// says so; otherwise the procedure sets it in answer to the click.
class UiRadio : public QRadioButton {
  Q_OBJECT

 public:
  UiRadio(const QString& text, QWidget* parent, bool automatic, bool indicator, bool groupStart)
      : QRadioButton(text, parent), automatic_(automatic), indicator_(indicator) {
    setAutoExclusive(false);
    UseRadioAccessible(metaObject()->className());
    if (indicator_) {
      setFocusPolicy(Qt::NoFocus);
      return;
    }
    // A radio group is one tab stop: its checked button, or its first while
    // none is checked. The other buttons take the focus by click and arrow.
    setFocusPolicy(groupStart ? Qt::StrongFocus : Qt::ClickFocus);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
      if (!checked) return;
      for (QRadioButton* button : Group()) {
        if (button->focusPolicy() != Qt::NoFocus)
          button->setFocusPolicy(button == this ? Qt::StrongFocus : Qt::ClickFocus);
      }
    });
  }

 protected:
  // The whole control takes the click, blank space beside a short text
  // included, as the window system's buttons do and as the place reported
  // to the accessibility bridge promises. An indicator still sees the mouse
  // (for the hint line) but is never hit.
  bool hitButton(const QPoint& pos) const override { return !indicator_ && rect().contains(pos); }
  void nextCheckState() override {
    if (!automatic_ || isChecked()) return;
    setChecked(true);
    // Clear the other buttons of the same radio group.
    for (QRadioButton* sibling : Group()) {
      if (sibling != this) sibling->setChecked(false);
    }
  }
  // The arrow keys move to the next or previous button of the radio group
  // and choose it, as a click would.
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
      QRadioButton::keyPressEvent(event);
      return;
    }
    QList<QRadioButton*> reachable;
    for (QRadioButton* button : Group()) {
      if (button->isEnabled() && button->focusPolicy() != Qt::NoFocus) reachable.append(button);
    }
    const qsizetype here = reachable.indexOf(this);
    if (here < 0 || reachable.size() < 2) return;
    const qsizetype step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1 : -1;
    QRadioButton* next = reachable[(here + step + reachable.size()) % reachable.size()];
    next->setFocus(Qt::TabFocusReason);
    next->click();
  }

 private:
  // The buttons of this button's radio group, in template order.
  QList<QRadioButton*> Group() const {
    QList<QRadioButton*> group;
    const QVariant id = property(kRadioGroupProperty);
    for (auto* button : window()->findChildren<QRadioButton*>()) {
      if (button->property(kRadioGroupProperty) == id) group.append(button);
    }
    return group;
  }

 private:
  bool automatic_;
  bool indicator_;
};

class UiCheck : public QCheckBox {
 public:
  UiCheck(const QString& text, QWidget* parent, bool automatic)
      : QCheckBox(text, parent), automatic_(automatic) {}

 protected:
  // The whole control takes the click, as a radio button does.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override {
    if (automatic_) QCheckBox::nextCheckState();
  }

 private:
  bool automatic_;
};

// A label that keeps its text whole but shows what does not fit shortened,
// by its shortener where it has one (a path as ShortenPath shortens it),
// else in the middle, with the whole text as tool tip.
class ElidedLabel : public QLabel {
 public:
  ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  // Its text never widens it: it asks for the width it was given (the
  // template's digits), and takes what the layout gives.
  QSize sizeHint() const override { return {minimumWidth(), QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  void SetShortener(TextShortener shortener) {
    shortener_ = std::move(shortener);
    shownFor_.clear();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin() + 2, 0, -margin() - 2, 0);
    const QString shown = Shown(area.width());
    setToolTip(shown == text() ? QString() : text());
    setProperty(kShownTextProperty, shown);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), shown);
  }

 private:
  // The text as it fits width pixels; the last result is kept, since paint
  // events come far more often than new texts or widths.
  QString Shown(int width) {
    if (text() == shownFor_ && width == shownWidth_) return shown_;
    shownFor_ = text();
    shownWidth_ = width;
    const QFontMetrics metrics = fontMetrics();
    QString shown = text();
    if (shortener_ && metrics.horizontalAdvance(shown) > width) {
      const std::string bytes = text().toStdString();
      for (qsizetype characters = text().size(); characters > 1; --characters) {
        const QString candidate =
            QString::fromStdString(shortener_(bytes, static_cast<std::size_t>(characters)));
        const bool same = candidate == shown;
        shown = candidate;
        if (metrics.horizontalAdvance(shown) <= width || (same && characters < text().size()))
          break;
      }
    }
    shown_ = metrics.elidedText(shown, Qt::ElideMiddle, width);
    return shown_;
  }

  TextShortener shortener_;
  QString shownFor_, shown_;
  int shownWidth_ = -1;
};

QString PictureName(PictureKind kind) {
  if (kind == PictureKind::kWarning) return UiText("Window layer", "Warnung");
  if (kind == PictureKind::kQuestion) return UiText("Window layer", "Frage");
  return UiText("Window layer", "Information");
}

QPixmap Picture(PictureKind kind, const QWidget* widget) {
  QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
  if (kind == PictureKind::kWarning) which = QStyle::SP_MessageBoxWarning;
  if (kind == PictureKind::kQuestion) which = QStyle::SP_MessageBoxQuestion;
  const int size = widget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  return widget->style()->standardIcon(which).pixmap(size, size);
}

}  // namespace

bool SetLabelShortener(QWidget* label, TextShortener shortener) {
  auto* elided = dynamic_cast<ElidedLabel*>(label);
  if (elided == nullptr) return false;
  elided->SetShortener(std::move(shortener));
  return true;
}

void SetEditReadOnly(QLineEdit* edit, bool readOnly) {
  // A field the user cannot type into shows it by its background.
  edit->setReadOnly(readOnly);
  QPalette palette = edit->palette();
  const QPalette standard = QApplication::palette(edit);
  palette.setColor(QPalette::Base, standard.color(readOnly ? QPalette::Window : QPalette::Base));
  edit->setPalette(palette);
}

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent, int radioGroup,
                       const ControlEvents& events) {
  const QString text = QString::fromUtf8(control.text ? control.text : "");
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::kButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(false);
      if (control.style & kStyleDefault) button->setDefault(true);
      QObject::connect(button, &QPushButton::clicked, parent,
                       [events, id] { events.command(id, kBnClicked); });
      return button;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(text, parent);
      if (control.style & kStyleReadOnly) SetEditReadOnly(edit, true);
      if (control.style & kStylePassword) edit->setEchoMode(QLineEdit::Password);
      if (control.maxLength > 0) edit->setValidator(new TypingLimit(control.maxLength, edit));
      if (control.style & kStyleFixedFont)
        edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      if (control.widthDigits > 0) {
        // Room for that many characters and the field's margins.
        const QFontMetrics metrics = edit->fontMetrics();
        edit->setMinimumWidth(metrics.horizontalAdvance(QString(control.widthDigits, '0')) +
                              4 * metrics.horizontalAdvance('x'));
      }
      QObject::connect(edit, &QLineEdit::textEdited, parent,
                       [events, id] { events.command(id, kEnChange); });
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
      if (control.style & kStyleRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (control.style & kStyleFrame) {
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
      }
      if (control.style & kStyleFixedFont)
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      label->setTextFormat(Qt::PlainText);
      if (control.widthDigits > 0) {
        // The digits, the frame on both sides and the indent a framed label
        // gives its text.
        const QFontMetrics metrics = label->fontMetrics();
        label->setFixedWidth(metrics.horizontalAdvance(QString(control.widthDigits, '0')) +
                             2 * label->frameWidth() + 2 * metrics.horizontalAdvance('x'));
      }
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
      list->setProperty("kvxTabStops", bool(control.style & kStyleTabStops));
      // Every line is one line of text: the view need not measure each of
      // them, which keeps lists of many thousand lines quick.
      list->setUniformItemSizes(true);
      if (control.style & kStyleFixedFont)
        list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      if (control.style & kStyleTabStops) {
        // Wide enough for the columns in front of the tab (of file lines:
        // 41 for the path, 13 for the size) without scrolling sideways.
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(kTabStopColumns, '0')) +
                              scrollBar + 2 * list->frameWidth() + 8);
        list->setMinimumHeight(list->fontMetrics().lineSpacing() * kTabStopLines);
      }
      QObject::connect(list, &QListWidget::itemSelectionChanged, parent, [events, id] {
        if (events.listsNotify()) events.command(id, kLbnSelChange);
      });
      QObject::connect(list, &QListWidget::itemDoubleClicked, parent,
                       [events, id] { events.command(id, kLbnDblClk); });
      return list;
    }
    case ControlKind::kRadio: {
      auto* radio = new UiRadio(text, parent, control.style & kStyleAutoRadio,
                                control.style & kStyleIndicator, control.style & kStyleGroupStart);
      radio->setProperty(kRadioGroupProperty, radioGroup);
      QObject::connect(radio, &QRadioButton::clicked, parent,
                       [events, id] { events.command(id, kBnClicked); });
      return radio;
    }
    case ControlKind::kCheck: {
      auto* check = new UiCheck(text, parent, control.style & kStyleAutoRadio);
      QObject::connect(check, &QCheckBox::clicked, parent,
                       [events, id] { events.command(id, kBnClicked); });
      return check;
    }
    case ControlKind::kPicture: {
      auto* label = new QLabel(parent);
      label->setPixmap(Picture(control.picture, parent));
      label->setAccessibleName(PictureName(control.picture));
      return label;
    }
    case ControlKind::kCustom:
      return CreateRegisteredControl(control.className ? control.className : "", parent, control);
  }
  return nullptr;
}

#include "ui_controls.moc"
