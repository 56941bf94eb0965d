#pragma once
#include <stddef.h>

// Keyboard and screen of the command-line programs. The keyboard is the
// controlling terminal, read one key at a time without echo; the screen is
// the terminal too. Without a controlling terminal keys come from standard
// input and screen output goes to standard error. An arrow or function key
// arrives as an escape sequence of several bytes; it is read as one key that
// answers nothing, so the readers below pass over it.

// Ends the program with status. When keys were read from the terminal, what
// is left typed ahead is discarded first, so that it never reaches the shell.
[[noreturn]] void EndProgram(int status);

// Whether a controlling terminal could be opened.
bool ConsoleHasTerminal();

// One key for a one-key answer, without echo and without waiting for Enter.
// From standard input, line ends are skipped, so "y\n" and "yes" both answer
// "y". -1 at end of input.
int ReadKey();
// One key of a typed line: a line end ("\r", "\n" or, from standard input,
// "\r\n") is returned as '\r' (Enter). -1 at end of input.
int ReadLineKey();

// Writes straight to the screen, not through standard output.
void ScreenWrite(const char* text);
void ScreenWriteChar(char c);

// While kept (from the call on), the terminal stays without echo between key
// reads, so that keys typed quickly in a row are neither echoed nor held for
// a line; releasing puts it back.
void ConsoleKeepRaw(bool keep);

// Puts the terminal back as it was before a key was read. Safe to call from
// a signal handler.
void ConsoleRestoreTerminal();
// Puts it back into the no-echo mode of a key being read, after the program
// was stopped (Ctrl+Z) and continued. Safe to call from a signal handler.
void ConsoleResumeRaw();
