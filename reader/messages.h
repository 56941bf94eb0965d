#pragma once
#include <stdarg.h>

#include "core/cipher_method.h"
#include "triciph/des_variant.h"

// How the reader's messages are written. The command-line tool writes errors
// to the error stream, a fatal one framed by line breaks; the self-decrypting
// stub writes everything to standard output, a fatal message followed by one
// line feed, and goes on after "Can't remove" and "Can't rename".
struct MessageStyle {
  bool stub = false;
  const char* warningPrefix = "KVD";  // of the overwrite question
  const char* tempPrefix = "KVD";     // of temporary files
};

void SetMessageStyle(const MessageStyle& style);
const MessageStyle& CurrentMessageStyle();

// What a step of a command ends with: done, or a fatal error on its way up to
// the command level, which writes it and ends the run once every file and
// temporary of the command has been closed and removed by its owner. A
// failure ends the command at once, so only one is ever under way: its text
// is held in one buffer of the run.
class [[nodiscard]] Status {
 public:
  Status() = default;  // done

  // A fatal error, written framed by line breaks (the stub: with one line
  // feed after it).
  static Status Failed(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static Status FailedV(const char* format, va_list args);
  // A fatal error written exactly as given (the key errors).
  static Status FailedUnframed(const char* text);

  bool ok() const { return !failed_; }
  const char* message() const;
  bool framed() const { return framed_; }

 private:
  bool failed_ = false;
  bool framed_ = true;
};

// The fatal exit of the command level: writes the failure in the current
// style and ends with exit status 1.
[[noreturn]] void EndRun(const Status& failure);
// EndRun with a message formatted here, for the command level.
[[noreturn]] void Fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An error message, exactly as given, on the error stream (the stub: stdout).
void ErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The "Can't write" text of the current style.
const char* CantWriteText();
// The fatal text of a failing DES transform of a variant.
const char* DesFailedText(DesVariant variant);
// The failure of a DES transform of a variant that returned result; the
// system's explanation of error, when there is one, follows on the next line
// ("No space left on device").
Status DesFailure(DesVariant variant, int result, int error);
// The failure of a method's transform: DesFailure for DES, "Can't write"
// for S-Rotor.
Status TransformFailure(CipherMethod method, int result, int error);
