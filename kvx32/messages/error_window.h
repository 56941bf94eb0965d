#pragma once

class QWidget;

// The window side of ReportError: installs the reporter that shows each
// message in the information dialog over the active window. The start-up
// installs it; window tests may too.
void InstallWindowErrorReporter();

// Shows a string-table text in the information dialog; a text that cannot be
// loaded is reported as message 203 instead.
void ShowStringInformation(int stringId, QWidget* parent = nullptr);
