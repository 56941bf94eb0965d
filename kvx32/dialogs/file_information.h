#pragma once

class UiDialog;

// The file information dialog, dialog 10, over parent, for the file named by
// Operation().currentFile. Lists that show files open it on a double click.
void OpenFileInformation(UiDialog& parent);
