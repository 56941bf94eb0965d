#pragma once
#include <string>
#include <string_view>

#include "core/cipher_method.h"
#include "platform/ui/ui_dialog.h"

// Dialog 1, the working surface: the user picks an input file, an archive
// or a selection, sees its size, date and status, chooses method and output
// format, names the output and starts the operations.
class MAINDLGPROC : public UiDialog {
 public:
  explicit MAINDLGPROC(QWidget* parent);

  // Shows a string-table text in the hint line (245); a text that cannot be
  // loaded is reported as message 203.
  void ShowHint(int stringId);

  // Command 333: the file named on the command line becomes the input.
  void OpenCommandLineFile(std::string_view path);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;
  void OnHover(int id) override;

 private:
  void Navigate();
  void FilePicked();
  void DirectoryPicked(int notification);
  void ShowFileInformation(const std::string& name);
  void SetInputOriginal();
  void SetInputEncrypted();
  void ShowSelectionState();
  void SetMethod(int buttonId);
  void CheckMethodButton();
  void SetOutputFormat(bool selfDecrypting);
  void Reset();
  void SelectFiles();  // main_select_files.cpp
  void Encrypt();      // main_encrypt.cpp
  void Decrypt();      // main_decrypt.cpp
  void Wipe();         // main_wipe.cpp
  std::string OutputExtension() const;
};

// Opens the output-directory dialog 12 over the main dialog until it is
// accepted with a usable drive (message 6 after each unusable one); false
// when it is cancelled.
bool ChooseOutputDirectory(MAINDLGPROC& dialog);

// Radio button ids of the methods, S-Rotor to DES III (0 to 3); every dialog
// that shows the method uses the same ids.
int MethodButtonId(int methodNumber);
inline int MethodButtonId(CipherMethod method) { return MethodButtonId(static_cast<int>(method)); }
// The method of such a radio button (DES III for any other id).
CipherMethod MethodOfButton(int buttonId);
