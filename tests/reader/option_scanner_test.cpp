#include "reader/option_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Scan {
  std::string letters;  // every result in order, '.' for the end
  std::string values;   // values taken, joined by ","
  int firstOperand = 0;
  std::string errors;
};

Scan RunScanner(std::vector<std::string> args, const char* options = "k:m:rfhiqs") {
  args.insert(args.begin(), "prog");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  OptionScanner s;
  s.argc = static_cast<int>(args.size());
  s.argv = argv.data();
  s.options = options;
  Scan result;
  testing::internal::CaptureStderr();
  result.letters += static_cast<char>(NextOption(s));  // the command
  for (;;) {
    const int c = NextOption(s);
    if (c == kOptionsEnd) {
      result.letters += '.';
      break;
    }
    result.letters += static_cast<char>(c);
    if (c == '?') break;
    if (c == 'k' || c == 'm') result.values += std::string(s.value) + ",";
  }
  result.errors = testing::internal::GetCapturedStderr();
  result.firstOperand = s.index;
  return result;
}

TEST(OptionScanner, Cases) {
  struct Case {
    std::vector<std::string> args;
    std::string letters, values;
    int firstOperand;
  } cases[] = {
      {{"encrypt", "archive"}, "e.", "", 2},
      {{"-e"}, "-.", "", 2},
      {{"d", "-rfq", "arch"}, "drfq.", "", 3},
      {{"e", "-m3", "-k", "key", "arch"}, "emk.", "3,key,", 5},
      {{"e", "-m", "3", "-kkey", "arch"}, "emk.", "3,key,", 5},
      {{"e", "-rm2", "a"}, "erm.", "2,", 3},
      {{"v", "arch", "-x"}, "v.", "", 2},
      {{"v", "-", "a"}, "v.", "", 2},
      {{"v", "--", "-r"}, "v.", "", 3},
      {{"l"}, "l.", "", 2},
  };
  for (const Case& c : cases) {
    const Scan scan = RunScanner(c.args);
    EXPECT_EQ(scan.letters, c.letters) << c.args[0] << " " << c.args.size();
    EXPECT_EQ(scan.values, c.values) << c.letters;
    EXPECT_EQ(scan.firstOperand, c.firstOperand) << c.letters;
    EXPECT_EQ(scan.errors, "") << c.letters;
  }
}

TEST(OptionScanner, Errors) {
  Scan scan = RunScanner({"e", "-rz", "arch"});
  EXPECT_EQ(scan.letters, "er?");
  EXPECT_EQ(scan.errors, "prog: illegal option -- z\n");

  scan = RunScanner({"e", "-:"});
  EXPECT_EQ(scan.letters, "e?");
  EXPECT_EQ(scan.errors, "prog: illegal option -- :\n");

  scan = RunScanner({"e", "-r", "-m"});
  EXPECT_EQ(scan.letters, "er?");
  EXPECT_EQ(scan.errors, "prog: option requires an argument -- m\n");

  // The stub's own letters: "m" is not one of them.
  scan = RunScanner({"d", "-f", "-m1"}, "k:fhq");
  EXPECT_EQ(scan.letters, "df?");
  EXPECT_EQ(scan.errors, "prog: illegal option -- m\n");
}

}  // namespace
