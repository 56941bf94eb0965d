#pragma once
#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "install/engine/inf_file.h"
#include "install/engine/install_paths.h"
#include "install/program/dde_client.h"
#include "install/program/progress_dialog.h"

// The installer's run: start-up, dialog 11 and the free-space check, the
// copy under the progress dialog, the program group, completion.
class Installer : public QObject {
 public:
  // The disks are looked for from sourceDirectory: where the INF was found.
  Installer(InfFile inf, std::string sourceDirectory);
  ~Installer() override;

  // The main sequence; true when the installation completed.
  bool Run();

  // The copy engine's status calls, as the installer answers them.
  int CopyStatus(int code, int argument, std::string& text);
  // Command 7: the quit question; Yes closes the progress dialog and posts
  // the quit message.
  void QuitCommand();
  bool QuitPosted() const { return quitPosted_; }

  const InstallContext& Context() const { return context_; }
  ProgressDialog& Progress() { return progress_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool CopyAll();
  // Handles what is waiting; F3 gives the quit command. 0 once the quit
  // message was seen, else 1.
  int DispatchPending();

  InfFile inf_;
  InstallContext context_;
  ProgressDialog progress_;
  DdeClient dde_;
  bool quitPosted_ = false;
  bool asking_ = false;
  std::string currentEntry_;          // the entry being copied, as LeftOutName gives it
  std::vector<std::string> leftOut_;  // the entries ignored after a copy error
};

// The completion message: text 438, then the entries left out and the menu
// entries left out, if any.
std::string CompletionText(const std::vector<std::string>& leftOut,
                           const std::vector<std::string>& menuLeftOut = {});
// Why the installation ends when its destination cannot be made: text 439,
// then the error's text and the directory, as dialog 19 words them.
std::string NoDestinationText(int error, const std::string& directory);

// The program: finds and loads KVX32G.INF (texts 372 and 393 when it
// cannot), runs the installation. Exit code 0 once it completed, else 1.
int RunInstaller();
