// The stub's own C library gives the texts the C library gives: printf's
// formatting of every form the programs use, and the error texts of %m.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "sfxstub/runtime/format.h"

// Formatting to a buffer never reaches a stream.
void StreamPut(Stream*, const char*, size_t) { ADD_FAILURE() << "a stream was written"; }

namespace {

// The stub's text and the C library's for the same format and arguments,
// into a buffer of the given capacity.
std::pair<std::string, std::string> Both(size_t capacity, const char* format, ...) {
  std::string ours(capacity + 1, '#'), theirs(capacity + 1, '#');
  va_list a, b;
  va_start(a, format);
  va_copy(b, a);
  FormatOutput out;
  out.buffer = ours.data();
  out.capacity = capacity;
  FormatText(out, format, a);
  const int length = vsnprintf(theirs.data(), capacity, format, b);
  va_end(b);
  va_end(a);
  EXPECT_EQ(out.length, static_cast<size_t>(length)) << format;
  return {ours, theirs};
}

#define EXPECT_SAME_TEXT(...)                             \
  do {                                                    \
    const auto texts = Both(__VA_ARGS__);                 \
    EXPECT_EQ(texts.first, texts.second) << #__VA_ARGS__; \
  } while (0)

TEST(StubRuntime, FormatsAsTheCLibraryDoes) {
  EXPECT_SAME_TEXT(200, "%10lu  %5.5s %.2d/%.2d/%.2d %.2d:%.2d:%.2d %04X %s\n", 1048580ul, "-DE3-",
                   1, 3, 127, 0, 5, 9, 0xFCE9u, "SUB\\NOTE.TXT");
  EXPECT_SAME_TEXT(64, "[%d|%i|%u|%x|%X|%c|%%]", -42, 7, 4000000000u, 0xbeefu, 0xbeefu, 'Q');
  EXPECT_SAME_TEXT(64, "[%-6s|%6s|%.2s|%-4c|%+d|% d|%05d|%-5d|%.0d]", "ab", "cd", "efg", 'x', 5, 5,
                   -42, 42, 0);
  EXPECT_SAME_TEXT(64, "[%zu|%ld|%lx|%lld|%hd|%hhu|%*d|%-*d|%.*s]", size_t{123456789012},
                   -9000000000l, 0xfffffffffful, -1ll, 70000, 300, 6, 42, 6, 42, 3, "abcdef");
  EXPECT_SAME_TEXT(64, "/proc/self/fd/%d %s%sXXXXXX", 17, "dir/", "KSFX");
  EXPECT_SAME_TEXT(200, "%10lu %.2d %04X", 0ul, -3, 0u);
  // A buffer too small keeps what fits and its end; the length is all of it.
  EXPECT_SAME_TEXT(8, "%s and more", "several words");
  EXPECT_SAME_TEXT(1, "%d", 12345);
  errno = ENOSPC;
  EXPECT_SAME_TEXT(64, "%s%m", "Write failed: ");
}

TEST(StubRuntime, ErrorTextsAreTheCLibrarys) {
  char scratch[32];
  for (int error : {1,  2,  5,  9,  12, 13, 17, 20, 21,        22,         24,    26,
                    27, 28, 30, 31, 36, 38, 39, 40, EOVERFLOW, EOPNOTSUPP, EDQUOT}) {
    EXPECT_STREQ(ErrorText(error, scratch), strerror(error)) << error;
  }
  for (int error = 1; error <= 40; ++error) {
    EXPECT_STREQ(ErrorText(error, scratch), strerror(error)) << error;
  }
  // Numbers without a text of the stub's are named as the C library names
  // numbers it knows nothing of.
  EXPECT_STREQ(ErrorText(4000, scratch), strerror(4000));
  EXPECT_STREQ(ErrorText(-5, scratch), strerror(-5));
}

}  // namespace
