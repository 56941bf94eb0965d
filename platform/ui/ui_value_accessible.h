#pragma once
#include <QString>

class QLabel;

// A value field (a framed label the program fills: a size, a date, a
// figure) is named by its caption, so that the accessibility bridge reads
// the caption as its name and what it shows as its text (and description)
// instead of naming it by the value, which changes. The value is read when
// the bridge asks, so a field that changes often costs nothing meanwhile.
void MakeValueField(QLabel* label, const QString& caption);
bool IsValueField(const QLabel* label);
