#include <gtest/gtest.h>

#include <string>

#include "install/engine/inf_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr std::string_view kInf =
    "; Kryvox distribution\r\n"
    "[Daten]\r\n"
    "Dir = C:\\KRYVOX   ; where it goes\r\n"
    "\r\n"
    "  ; a comment line inside a section\r\n"
    "Directory=C:\\OTHER\r\n"
    "[Fenster]\n"
    "Titel=\"Kryvox für Windows\"\n"
    "Name=Kryvox für Windows\n"
    "Quoted=\"a;b\"\n"
    "[Disketten]\n"
    "1=.,\"Diskette 1\"\n"
    "2 = DISK2 , Diskette Zwei\n"
    "[Leer]\n"
    "[Kryvox für Windows 3.2]\n"
    "\"Kryvox 32\",kvx32,kvx32.png,0\n"
    "KVD,kvd\n";

InfFile Loaded() { return InfFile::FromBytes(kInf); }

TEST(InfFileTest, LoadingFormEndsLinesAndSeparatesSections) {
  const InfFile inf = InfFile::FromBytes("[A]\r\nx = 1 ; c\r\n\r\n[B]\ny\n");
  EXPECT_EQ(inf.Data(), std::string("[A]\0x=1\0\0[B]\0y\0\0\0\x1a", 18));
}

TEST(InfFileTest, ValuesByKeyAndByName) {
  const InfFile inf = Loaded();
  struct Case {
    std::string_view name;
    std::optional<std::string> value;
  } cases[] = {
      // A comment follows the value; the key does not match a longer key.
      {"Daten.Dir", "C:\\KRYVOX"},
      {"daten.DIRECTORY", "C:\\OTHER"},
      {"Daten.Dire", ""},
      // Quotes keep the blanks; without them the blanks are lost.
      {"Fenster.Titel", "Kryvox für Windows"},
      {"Fenster.Name", "KryvoxfürWindows"},
      // A semicolon inside quotes still starts a comment.
      {"Fenster.Quoted", "a"},
      // A value with a comma comes back as written, for GetField.
      {"Disketten.1", ".,\"Diskette 1\""},
      {"Disketten.2", "DISK2,DisketteZwei"},
      {"Keine.Dir", ""},
      {"Fenster", std::nullopt},
      // Split at the last full stop.
      {"Kryvox für Windows 3.2.x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(inf.GetByName(c.name), c.value) << c.name;
}

TEST(InfFileTest, SectionsLinesAndCounts) {
  const InfFile inf = Loaded();
  const auto daten = inf.FindSection("DATEN");
  ASSERT_TRUE(daten);
  EXPECT_EQ(inf.LineText(*daten), "Dir=C:\\KRYVOX");
  // The comment line does not end the section early, nor count.
  EXPECT_EQ(inf.CountLines(daten), 2);
  EXPECT_FALSE(inf.FindSection("Leer"));
  EXPECT_FALSE(inf.FindSection("Fehlt"));
  EXPECT_EQ(inf.CountLines(std::nullopt), 0);
  // A name with blanks finds its header, which loading wrote without them.
  const auto group = inf.FindSection("Kryvox für Windows 3.2");
  ASSERT_TRUE(group);
  EXPECT_EQ(inf.CountLines(group), 2);
  const auto second = inf.NextLine(*group);
  ASSERT_TRUE(second);
  EXPECT_EQ(inf.LineText(*second), "KVD,kvd");
  EXPECT_FALSE(inf.NextLine(*second));
}

// A section is found by its whole name: a header that only begins with it,
// or that it only begins with, is another section.
TEST(InfFileTest, SectionsWhoseNamesShareAPrefix) {
  const InfFile inf = InfFile::FromBytes(
      "[Installation]\nQuelle=falsch\nX=1\nY=2\n"
      "[Install]\nQuelle=richtig\n"
      "[DatenAlt]\nDir=alt\n"
      "[Daten]\nDir=neu\nZwei=2\n"
      "[KryvoxTools]\nTools,tools\n"
      "[Kryvox]\nKVD,kvd\n"
      "[Kurz]\nA=kurz\n"
      "[Kurzform]\nA=lang\n");
  struct Case {
    std::string_view section, key;
    std::string value, firstLine;
    int lines;
  } cases[] = {
      {"Install", "Quelle", "richtig", "Quelle=richtig", 1},
      {"Installation", "Quelle", "falsch", "Quelle=falsch", 3},
      {"daten", "Dir", "neu", "Dir=neu", 2},
      {"DatenAlt", "Dir", "alt", "Dir=alt", 1},
      {"Kryvox", "KVD", "", "KVD,kvd", 1},
      {"KryvoxTools", "Tools", "", "Tools,tools", 1},
      {"Kurz", "A", "kurz", "A=kurz", 1},
      {"Kurzform", "A", "lang", "A=lang", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const auto first = inf.FindSection(c.section);
    ASSERT_TRUE(first);
    EXPECT_EQ(inf.LineText(*first), c.firstLine);
    EXPECT_EQ(inf.CountLines(first), c.lines);
    EXPECT_EQ(inf.GetValue(c.section, c.key), c.value);
    EXPECT_EQ(inf.GetByName(std::string(c.section) + "." + std::string(c.key)), c.value);
  }
  for (std::string_view missing : {"Instal", "Inst", "Date", "KryvoxT", "Kryvo", "KurzformX"}) {
    EXPECT_FALSE(inf.FindSection(missing)) << missing;
    EXPECT_EQ(inf.GetByName(std::string(missing) + ".Dir"), "") << missing;
  }
}

TEST(InfFileTest, Fields) {
  struct Case {
    std::string_view line;
    int n;
    std::optional<std::string> field;
  } cases[] = {
      {"\"Kryvox 32\",kvx32,kvx32.png,0", 1, "Kryvox 32"},
      {"\"Kryvox 32\",kvx32,kvx32.png,0", 4, "0"},
      {"\"Kryvox 32\",kvx32,kvx32.png,0", 5, std::nullopt},
      {"\"Kryvox 32\",kvx32,kvx32.png,0", 0, std::nullopt},
      {"1=.,\"Diskette 1\"", 0, "1"},
      {"1=.,\"Diskette 1\"", 2, "Diskette 1"},
      {"\"a,b=c\",d", 1, "a,b=c"},
      {"a,,c", 2, ""},
      {"a,b=c", 3, "c"},
      {"1:kvx32.gz", 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(InfFile::GetField(c.line, c.n), c.field) << c.line;
}

TEST(InfFileTest, LoadReadsTheFileAndFailsWithoutOne) {
  ScratchDir dir;
  WriteFile(dir / "KVX32G.INF", std::string(kInf));
  const auto inf = InfFile::Load(dir / "KVX32G.INF");
  ASSERT_TRUE(inf);
  EXPECT_EQ(inf->GetByName("Disketten.1"), ".,\"Diskette 1\"");
  EXPECT_FALSE(InfFile::Load(dir / "missing.inf"));
}

TEST(InfFileTest, LongLinesAndEndMarksInsideTheData) {
  // No line or field length limit; a DOS end-of-file mark ends the data.
  const std::string longValue(5000, 'x');
  const InfFile inf = InfFile::FromBytes("[A]\nk=" + longValue + "\n\x1a[B]\nk=1\n");
  EXPECT_EQ(inf.GetValue("A", "k"), longValue);
  EXPECT_EQ(inf.GetValue("B", "k"), "");
  // Unterminated quotes and stray bytes load without harm.
  const InfFile odd = InfFile::FromBytes(std::string("[A\n\"x\0;y", 8));
  EXPECT_FALSE(odd.FindSection("A"));
}

}  // namespace
