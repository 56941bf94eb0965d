#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class FdFile;

// File routines shared by the dialogs and engines. Results that are not 0
// are message ids for ReportError, unless stated otherwise.

// Size of the first entry the path names (read-only, hidden, system,
// directory and archive entries count), -1 when there is none.
int64_t FileSizeOf(std::string_view path);

// Copies source to target and gives the target the source's modification
// time. 0, or 201 (no buffer), 3 (open source), 7 (read its time),
// 4 (create target, or the target is the source itself), 13 (read),
// 10 (write or close the target), 29 (set the target's time).
int CopyFileKeepTime(std::string_view source, std::string_view target);

// CopyFileKeepTime's copy between open files: the whole of in, from its
// start, is written to out at its position, and out takes in's modification
// time; out stays open. goOn, when given, is asked after each chunk; when it
// answers false the copy stops with kCopyStopped. 0, or 201, 7, 13, 10, 29 as
// above.
inline constexpr int kCopyStopped = -2;
int CopyOpenFileKeepTime(FdFile& in, FdFile& out, const std::function<bool()>& goOn = {});

// Renames within a drive (0, or -1 on failure); across drives, and within a
// drive that spans two file systems, copies with CopyFileKeepTime (its id
// returned unchanged), clears a read-only source's attribute (8 or 9 on
// failure) and deletes the source (-1 on failure).
int MoveFile(std::string_view source, std::string_view target);

// Deletes a file; the current directory is as it was afterwards, whatever
// the outcome. 0 deleted, 1 no such file, 2 not writable and force clear,
// 3 directory not restored, 4 deletion failed.
int DeleteFileChecked(std::string_view path, bool force);
// The same for a path whose first chosenLength bytes name a directory the
// user chose: that one is opened as named, every directory below it without
// following a link, and the file's attributes and its deletion work in the
// last one. 0, 1, 2 as above, 4 also when a directory on the way is not
// one (a link).
int DeleteFileBelow(std::string_view path, std::size_t chosenLength, bool force);
