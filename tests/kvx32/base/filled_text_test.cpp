#include "kvx32/base/filled_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FilledTextTest, PlacesTakeTheirValuesWhereverTheTextPutsThem) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"%1 Dateien,     %2 KByte", "3 Dateien,     4 KByte"},
      {"%2 KB in %1 files", "4 KB in 3 files"},
      {"%1 !", "3 !"},
      // A value is not read again, so a name holding "%2" stays as it is.
      {"%1%2", "34"},
      // What is not a place with a value stays.
      {"100% of %3, %x, %", "100% of %3, %x, %"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilledText(c.text, {"3", "4"}), c.expected) << c.text;
  EXPECT_EQ(FilledText("%1: %2", {"50%2.txt", "x"}), "50%2.txt: x");
}

}  // namespace
