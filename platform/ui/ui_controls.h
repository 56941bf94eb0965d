#pragma once
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <functional>

#include "platform/ui/dialog_template.h"
#include "platform/ui/text_shortener.h"

class QWidget;

// The controls of a template, as Qt widgets. Used by UiDialog only.

struct ControlEvents {
  std::function<void(int id, int notification)> command;
  std::function<bool()> listsNotify;  // false while the program changes a list
};

// The widget for one control, or nullptr for an unknown control class.
// Radio buttons with the same radioGroup form one group.
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent, int radioGroup,
                       const ControlEvents& events);

// A label that shortens its text (kStyleEllipsis) does so with the
// shortener, a text and the characters it may have, rather than in the
// middle; false for any other widget.
bool SetLabelShortener(QWidget* label, TextShortener shortener);
// The property in which such a label keeps what it last painted.
inline constexpr const char* kShownTextProperty = "kvxShownText";

// Makes an edit field read-only, its background showing that it is, or
// editable again.
void SetEditReadOnly(QLineEdit* edit, bool readOnly);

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
