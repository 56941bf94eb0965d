#pragma once
#include <optional>
#include <string>
#include <string_view>

// The error reporter of every part of the program, engines included. It
// composes message `messageId` followed directly by `detail` and hands the
// text to the installed reporter; the window side (kvx32/messages) shows it
// in the information dialog, tests record it. Ids 1 to 36 are string-table
// texts, 201 to 203 built-in ones. Returns 1 when reported, 0 for an id that
// names no message.
int ReportError(int messageId, std::string_view detail);

// The detail of a message that names no file: the text ends in " !" (in
// the form of text 166, "!" in English).
inline constexpr std::string_view kNoDetail = " !";

// A string-table text; one the table does not hold is reported as message
// 203 (kNoString) and none is returned.
std::optional<std::string_view> LoadStringOrReport(int stringId);

// Where composed messages go. Without one installed they are written to
// standard error, one line each.
using ErrorReporter = void (*)(const std::string& text);
// Installs `reporter` (nullptr: standard error) and returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);
