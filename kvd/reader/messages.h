#pragma once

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

// Writes the fatal message in the current style and ends with exit status 1.
[[noreturn]] void Fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An error message, exactly as given, on the error stream (the stub: stdout).
void ErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The "Can't write" text of the current style.
const char* CantWriteText();
// The fatal text of a failing DES transform of variant 1, 2 or 3.
const char* DesFailedText(int variant);
