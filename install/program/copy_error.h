#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/ui_dialog.h"

class InfFile;

// Dialog 19, "Fehler beim Kopieren": abort ends with 0, ignore with 1,
// retry with 2.
inline constexpr int kAnswerAbort = 0;
inline constexpr int kAnswerIgnore = 1;
inline constexpr int kAnswerRetry = 2;

class COPYERRDLGPROC : public UiDialog {
 public:
  COPYERRDLGPROC(const InfFile& inf, std::string message, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;

 private:
  const InfFile& inf_;
  std::string message_;
};

// The message of dialog 19 for DOS error code e at path: the error's text
// (string 20000 + e, else "DOS Fehler #e" up to 32 and "Netzwerkfehler"
// beyond), a line break, text 359 for a write fault on a disk with fewer
// than 50000 bytes free (freeBytes < 0: unknown), then the path.
std::string CopyErrorText(int e, const std::string& path, int64_t freeBytes);
