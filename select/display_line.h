#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The line in which every file list shows a selected file:
//   the shown path padded to 41 characters, a blank, the size right-aligned
//   in 8 (wider when it has more digits), four blanks, a tab, the full path.
// The full path behind the tab is the line's key and stays as the file
// system's bytes; the part in front of it is for the eye.

inline constexpr int kShownPathWidth = 41;

// Characters on screen of a file-system text: a UTF-8 sequence counts one,
// as does every byte that is not part of one (it is shown as its Latin-1
// character).
std::size_t ShownWidth(std::string_view text);

// Abbreviates a path to fewer than width characters by replacing the
// components after the first, from left to right, by "..". A path of at most
// width characters stays as it is. The last component (the file name) is
// never replaced: when the path is still too long with every middle
// component replaced, that fully abbreviated form is the result, longer than
// width, so that the name stays readable.
std::string ShortenPath(std::string_view path, std::size_t width);

// The line for a file: shown is the path to show (relative to the start
// directory, or the full path), fullPath what opens the file. Control
// characters of the shown part show as VisibleName shows them ("^I" for a
// tab in a file name), so that the first tab of a line is always the one in
// front of the full path.
std::string DisplayLine(std::string_view shown, std::int64_t size, std::string_view fullPath);

// The full path of a line: the text behind its first tab (empty without one).
std::string_view LinePath(std::string_view line);

// The size of a line: the number that stands last in front of the tab, which
// is the number after the shown path. False when there is none.
bool LineSize(std::string_view line, std::int64_t* size);

// Path relative to the start directory: the path with the start directory's
// text cut off its front (the path as it is when it does not begin with it).
std::string_view RelativeToStart(std::string_view path, std::string_view startDirectory);
