#pragma once
#include <string>

class InfFile;
class QWidget;

// What every installer dialog does as it opens: it is centred (a third of
// the free height above it), and every text of it that reads
// "Section.Key" for which the INF has a value shows that value instead;
// that is how "Fenster.Titel" becomes the INF's window title.
void SetUpInstallDialog(QWidget& dialog, const InfFile& inf);
void CentreDialog(QWidget& dialog);
// The INF's value for a text of the form "Section.Key", else the text.
std::string SubstitutedText(const std::string& text, const InfFile& inf);
