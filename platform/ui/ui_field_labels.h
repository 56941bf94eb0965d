#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "platform/ui/dialog_template.h"

class QLabel;
class QWidget;

// The control text without its mnemonic marks: "&Name" reads "Name" and
// "&&" reads "&".
QString WithoutMnemonic(const QString& text);

// Names the fields of one group by the static text in front of them: in the
// same row to their left, or else above them in their column, with no other
// control between. The label becomes the field's buddy, so that Alt and the
// label's "&" letter moves the focus into the field and the accessibility
// bridge reads the label as the field's name and its labelling relation.
// Fields are edit fields, lists and registered controls; static text is a
// label with text that is not a framed value field. A field with a check box
// right in front of it (one that switches it on) is named by the box's text.
// A value field (a framed label) is named by its caption in its row and the
// heading of its column where there is one, and the bridge reads its value
// as its text (ui_value_accessible.h).
void NameFieldsByLabels(const std::vector<std::pair<const ControlTemplate*, QWidget*>>& group);

// A label named its field and has a new text: the field is named anew.
void FollowLabel(const QLabel* label);
