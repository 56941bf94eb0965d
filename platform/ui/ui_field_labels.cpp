#include "platform/ui/ui_field_labels.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "platform/ui/ui_value_accessible.h"

namespace {

constexpr const char* kNamedByLabelProperty = "kvxNamedByLabel";
using Placed = std::pair<const ControlTemplate*, QWidget*>;

bool IsStaticText(const ControlTemplate& c) {
  return c.kind == ControlKind::kLabel && c.text != nullptr && c.text[0] != '\0' &&
         (c.style & kStyleFrame) == 0;
}

// A check box with text in front of a field: it switches what the field
// holds on or off, and its text is all a person sees of the field's name.
bool IsNamingCheckBox(const ControlTemplate& c) {
  return c.kind == ControlKind::kCheck && c.text != nullptr && c.text[0] != '\0';
}

bool IsField(const ControlTemplate& c) {
  return c.kind == ControlKind::kEdit || c.kind == ControlKind::kList ||
         c.kind == ControlKind::kCustom;
}

bool Covers(int start, int span, int at) { return start <= at && at < start + span; }

// The control to the field's left in its row, nearest first.
const Placed* NearestLeft(const std::vector<Placed>& group, const ControlTemplate& field) {
  const Placed* best = nullptr;
  int bestEnd = -1;
  for (const Placed& placed : group) {
    const ControlTemplate& c = *placed.first;
    const int end = c.column + c.columnSpan;
    if (&c == &field || !Covers(c.row, c.rowSpan, field.row) || end > field.column) continue;
    if (end > bestEnd) {
      bestEnd = end;
      best = &placed;
    }
  }
  return best;
}

// The label to the field's left in its row; nullptr when another control
// stands nearer.
const Placed* LabelLeft(const std::vector<Placed>& group, const ControlTemplate& field) {
  const Placed* left = NearestLeft(group, field);
  return left != nullptr && IsStaticText(*left->first) ? left : nullptr;
}

// The label above the field in its column, nearest first; nullptr when
// another control stands nearer.
const Placed* LabelAbove(const std::vector<Placed>& group, const ControlTemplate& field) {
  const Placed* best = nullptr;
  int bestEnd = -1;
  for (const Placed& placed : group) {
    const ControlTemplate& c = *placed.first;
    const int end = c.row + c.rowSpan;
    if (&c == &field || !Covers(c.column, c.columnSpan, field.column) || end > field.row) continue;
    if (end > bestEnd) {
      bestEnd = end;
      best = &placed;
    }
  }
  return best != nullptr && IsStaticText(*best->first) ? best : nullptr;
}

bool IsValueField(const ControlTemplate& c) {
  return c.kind == ControlKind::kLabel && (c.style & kStyleFrame) != 0;
}

// The caption of a value field in its row to its left (inRow) or in its
// column above it: the nearest static text, past other value fields (the
// figures of a table stand between a row's caption and a column's field).
const Placed* ValueCaption(const std::vector<Placed>& group, const ControlTemplate& field,
                           bool inRow) {
  std::vector<const Placed*> before;
  for (const Placed& placed : group) {
    const ControlTemplate& c = *placed.first;
    if (&c == &field) continue;
    const bool lined =
        inRow ? Covers(c.row, c.rowSpan, field.row) : Covers(c.column, c.columnSpan, field.column);
    const int end = inRow ? c.column + c.columnSpan : c.row + c.rowSpan;
    if (lined && end <= (inRow ? field.column : field.row)) before.push_back(&placed);
  }
  const auto end = [inRow](const Placed* p) {
    return inRow ? p->first->column + p->first->columnSpan : p->first->row + p->first->rowSpan;
  };
  std::sort(before.begin(), before.end(),
            [&end](const Placed* a, const Placed* b) { return end(a) > end(b); });
  for (const Placed* placed : before) {
    if (IsStaticText(*placed->first)) return placed;
    if (!IsValueField(*placed->first)) return nullptr;
  }
  return nullptr;
}

QString CaptionText(const Placed* placed) {
  return placed != nullptr ? WithoutMnemonic(QString::fromUtf8(placed->first->text)) : QString();
}

// A value field is named by its row's caption, and by its column's heading
// where a table has one ("Prozent: Datei").
void NameValueField(const std::vector<Placed>& group, const Placed& field) {
  auto* label = qobject_cast<QLabel*>(field.second);
  if (label == nullptr) return;
  const QString row = CaptionText(ValueCaption(group, *field.first, true));
  const QString column = CaptionText(ValueCaption(group, *field.first, false));
  const QString name = row.isEmpty() || column.isEmpty() ? row + column : row + u' ' + column;
  if (!name.isEmpty()) MakeValueField(label, name);
}

}  // namespace

QString WithoutMnemonic(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain.append(text[i]);
  }
  return plain;
}

void NameFieldsByLabels(const std::vector<Placed>& group) {
  for (const Placed& placed : group) {
    if (IsValueField(*placed.first) && placed.second->accessibleName().isEmpty()) {
      NameValueField(group, placed);
      continue;
    }
    if (!IsField(*placed.first)) continue;
    const Placed* left = NearestLeft(group, *placed.first);
    if (left != nullptr && IsNamingCheckBox(*left->first)) {
      if (placed.second->accessibleName().isEmpty())
        placed.second->setAccessibleName(WithoutMnemonic(QString::fromUtf8(left->first->text)));
      continue;
    }
    const Placed* label = LabelLeft(group, *placed.first);
    if (label == nullptr) label = LabelAbove(group, *placed.first);
    auto* text = label != nullptr ? qobject_cast<QLabel*>(label->second) : nullptr;
    if (text == nullptr) continue;
    text->setBuddy(placed.second);
    // Lists read their name from here only; a registered control may have
    // named itself already.
    if (placed.second->accessibleName().isEmpty()) {
      placed.second->setProperty(kNamedByLabelProperty, true);
      FollowLabel(text);
    }
  }
}

void FollowLabel(const QLabel* label) {
  QWidget* field = label->buddy();
  if (field != nullptr && field->property(kNamedByLabelProperty).toBool())
    field->setAccessibleName(WithoutMnemonic(label->text()));
}
