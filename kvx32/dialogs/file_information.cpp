#include "kvx32/dialogs/file_information.h"

// Dialog 10 is not built yet; the lists that open it already name their file
// in Operation().currentFile, so that only this function has to change.
void OpenFileInformation(UiDialog& parent) { (void)parent; }
