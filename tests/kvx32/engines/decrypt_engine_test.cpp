// The List and Decrypt operations on real archives: written by kvd, or made
// with the core for names and damage no writer produces.
#include "kvx32/engines/decrypt_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kvx32/engines/list_engine.h"
#include "kvx32/engines/member_line.h"
#include "platform/fs/dos_time.h"
#include "select/display_line.h"
#include "tests/kvd/archive_fixture.h"
#include "tests/kvd/kvd_runner.h"
#include "tests/kvx32/engines/fake_progress_sink.h"
#include "tests/support/call_trace.h"
#include "tests/support/file_helpers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/refused_calls.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/swapping_link.h"

namespace fs = std::filesystem;

namespace {

constexpr char kKey[] = "geheim";

class DecryptEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(out_);
    fs::current_path(out_);
    // As the settings' defaults have it.
    request_.kind = OperationKind::kDecrypt;
    request_.createDirectories = true;
    request_.askBeforeOverwrite = true;
    for (int number = 0; number < 4; ++number) {
      request_.keys[number] = PrepareKeyMaterial(kKey, static_cast<CipherMethod>(number));
    }
  }
  void TearDown() override { fs::current_path(scratch_.path()); }

  // The archive's lines as the decrypt list shows them.
  std::vector<std::string> List(const std::string& archive, int expected = kOperationDone) {
    std::vector<std::string> lines;
    EXPECT_EQ(ListArchive(archive, lines), expected);
    return lines;
  }
  // A table of the given lines, as the decrypt list hands it over.
  static FileTable TableOf(const std::vector<std::string>& lines) {
    FileTable table;
    for (const std::string& line : lines) {
      std::int64_t size = 0;
      EXPECT_TRUE(MemberLineSize(line, &size)) << line;
      table.entries.push_back({std::string(LinePath(line)), size});
    }
    return table;
  }
  int Decrypt(const std::string& archive, const FileTable& table) {
    request_.archivePath = archive;
    request_.files = table;
    return DecryptArchive(request_, sink_, &questions_);
  }
  int DecryptAll(const std::string& archive) { return Decrypt(archive, TableOf(List(archive))); }
  // An archive of the given members, made with the core.
  std::string Archive(const std::string& members) {
    const std::string path = scratch_ / "made.kx3";
    WriteFile(path, members + EndMarker());
    return path;
  }
  std::string Out(const std::string& name) const { return out_ + "/" + name; }

  ScratchDir scratch_;
  const std::string out_ = scratch_ / "out";
  OperationRequest request_;
  FakeProgressSink sink_;
  ScriptedQuestions questions_;
  RecordedErrors errors_;
};

TEST_F(DecryptEngineTest, KvdArchivesOfEveryMethodDecryptWithAndWithoutTheirDirectories) {
  const std::string in = scratch_ / "in";
  WriteFile(in + "/A.TXT", "alpha");
  const Bytes large = RandomBytes(200000, 7);
  WriteFile(in + "/SUB/B.DAT", large);
  ASSERT_TRUE(SetFileTime((in + "/A.TXT").c_str(), 800000001));  // an odd second
  for (int method = 0; method <= 3; ++method) {
    for (bool directories : {true, false}) {
      SCOPED_TRACE(testing::Message() << "method " << method << " CDR " << directories);
      const std::string archive = scratch_ / ("m" + std::to_string(method) + ".kx3");
      if (!fs::exists(archive)) {
        ASSERT_EQ(RunKvd({"e", "-r", "-m" + std::to_string(method), "-k", kKey, archive, "*.*"}, in)
                      .exitCode,
                  0);
      }
      fs::current_path(scratch_.path());
      fs::remove_all(out_);
      fs::create_directories(out_);
      fs::current_path(out_);
      request_.createDirectories = directories;
      sink_ = FakeProgressSink();
      EXPECT_EQ(DecryptAll(archive), kOperationDone);
      const std::string b = directories ? Out("SUB/B.DAT") : Out("B.DAT");
      EXPECT_EQ(ReadFile(Out("A.TXT")), "alpha");
      EXPECT_EQ(ReadFileBytes(b), large);
      EXPECT_EQ(ListTree(out_).size(), directories ? 3u : 2u);  // no temporary left
      std::int64_t time = 0;
      ASSERT_TRUE(GetFileTime(Out("A.TXT").c_str(), &time));
      EXPECT_EQ(time, 800000000);  // two-second steps, as DOS kept them
      EXPECT_EQ(sink_.methods.back(), static_cast<CipherMethod>(method));
      EXPECT_EQ(sink_.filesToProcess, (std::vector<unsigned>{1, 0}));
      EXPECT_EQ(sink_.phases.back(), "Dechiffrieren");
      ASSERT_FALSE(sink_.reports.empty());
      // The last figures show the whole work done, so the dialog ends at 100 %.
      const FakeProgressSink::ReportCall& last = sink_.reports.back();
      EXPECT_EQ(last.doneTotal, last.total);
      EXPECT_EQ(last.remaining, 0);
      EXPECT_EQ(last.fileDone, last.fileSize);
    }
  }
  EXPECT_TRUE(RecordedErrors::Texts().empty());
}

// Members two and three levels deep: without directories each lands under its
// last component alone, with them under its whole path.
TEST_F(DecryptEngineTest, DeepMembersLandUnderTheirLastComponentWithoutDirectories) {
  const std::string archive =
      Archive(EncryptedMember("A\\B\\C.TXT", "c", kKey, CipherMethod::kDes1) +
              EncryptedMember("D\\E\\F\\G.TXT", "g", kKey, CipherMethod::kSRotor));
  for (const bool directories : {false, true}) {
    SCOPED_TRACE(directories);
    fs::current_path(scratch_.path());
    fs::remove_all(out_);
    fs::create_directories(out_);
    fs::current_path(out_);
    request_.createDirectories = directories;
    EXPECT_EQ(DecryptAll(archive), kOperationDone);
    const std::string c = directories ? "A/B/C.TXT" : "C.TXT";
    const std::string g = directories ? "D/E/F/G.TXT" : "G.TXT";
    EXPECT_EQ(ReadFile(Out(c)), "c");
    EXPECT_EQ(ReadFile(Out(g)), "g");
    EXPECT_EQ(ListTree(out_),
              directories ? (std::vector<std::string>{"A", "A/B", c, "D", "D/E", "D/E/F", g})
                          : (std::vector<std::string>{c, g}));
  }
  EXPECT_TRUE(RecordedErrors::Texts().empty());
}

// A decrypted file, new or replacing one, is flushed after its last write
// before it takes its name, and its directory after.
TEST_F(DecryptEngineTest, TheOutputIsFlushedBeforeItTakesItsNameAndItsDirectoryAfter) {
  const std::string archive =
      Archive(EncryptedMember("A.TXT", std::string(70000, 'a'), kKey, CipherMethod::kDes3));
  for (const bool existing : {false, true}) {
    for (const bool named : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (existing ? "replacing" : "new") << (named ? ", named temporaries" : ""));
      fs::remove(Out("A.TXT"));
      if (existing) WriteFile(Out("A.TXT"), "old");
      request_.askBeforeOverwrite = false;
      CallTrace calls;
      const int result = TraceInChild(
          [&] {
            if (named && !RefuseCalls({RefusedCall::kUnnamedFiles})) return 99;
            return DecryptAll(archive);
          },
          &calls);
      EXPECT_EQ(result, kOperationDone);
      EXPECT_EQ(CommitOrderFault(calls, Out("A.TXT")), "");
      EXPECT_EQ(ReadFile(Out("A.TXT")), std::string(70000, 'a'));
      EXPECT_EQ(ListDir(out_), std::vector<std::string>{"A.TXT"});
    }
  }
}

TEST_F(DecryptEngineTest, MemberLinesShowTheListColumnsAndVisibleNames) {
  const std::string member = EncryptedMember("DIR\\A\rB.TXT", "x", kKey, CipherMethod::kDes3);
  const auto lines = List(Archive(member));
  ASSERT_EQ(lines.size(), 1u);
  // The carriage return appears as ^M and the backslash as a slash. One byte of plain text is
  // listed with size 9. The four characters from column 40 are copied from the line itself, so
  // their content is not checked here.
  EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')),
            "DIR/A^MB.TXT                          9 " + lines[0].substr(40, 4) + " -DE3-   ");
  EXPECT_EQ(LinePath(lines[0]), "DIR\\A\rB.TXT");  // the stored name behind the tab

  EXPECT_TRUE(List(Archive("")).empty());
  // Ten bytes end inside the header. The single error expected below also shows that the empty
  // archive before it reported none.
  WriteFile(scratch_ / "bad.kx3", member.substr(0, 10));
  EXPECT_EQ(List(scratch_ / "bad.kx3", kOperationBadHeader).size(), 0u);
  EXPECT_EQ(RecordedErrors::Texts(), std::vector<std::string>{"Ungültiger Dateiheader !"});
}

TEST_F(DecryptEngineTest, OverwriteQuestionsAreAnsweredYesNoAndAll) {
  const std::string archive = Archive(EncryptedMember("A.TXT", "new a", kKey, CipherMethod::kDes1) +
                                      EncryptedMember("B.TXT", "new b", kKey, CipherMethod::kDes1) +
                                      EncryptedMember("C.TXT", "new c", kKey, CipherMethod::kDes1) +
                                      EncryptedMember("D.TXT", "new d", kKey, CipherMethod::kDes1));
  for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.TXT"}) WriteFile(Out(name), "old");
  questions_.answers = {kQuestionNo, kQuestionYes, kQuestionAll};
  EXPECT_EQ(DecryptAll(archive), kOperationDone);
  EXPECT_EQ(ReadFile(Out("A.TXT")), "old");
  EXPECT_EQ(ReadFile(Out("B.TXT")), "new b");
  EXPECT_EQ(ReadFile(Out("C.TXT")), "new c");
  EXPECT_EQ(ReadFile(Out("D.TXT")), "new d");  // asked no more after "Alle"
  EXPECT_EQ(questions_.asked, (std::vector<std::string>{"A.TXT", "B.TXT", "C.TXT"}));
  EXPECT_EQ(std::count(sink_.events.begin(), sink_.events.end(), "suspend"), 3);

  // With PBO clear nothing is asked.
  request_.askBeforeOverwrite = false;
  WriteFile(Out("A.TXT"), "old");
  EXPECT_EQ(DecryptAll(archive), kOperationDone);
  EXPECT_EQ(ReadFile(Out("A.TXT")), "new a");
}

TEST_F(DecryptEngineTest, ReplacedFileHandsOnPermissionsAndOwnerButNoSetIdBits) {
  request_.askBeforeOverwrite = false;
  WriteFile(Out("A.TXT"), "old");
  ASSERT_EQ(chmod(Out("A.TXT").c_str(), 06751), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(Out("A.TXT").c_str(), 65534, 65534), 0);
  }
  EXPECT_EQ(DecryptAll(Archive(EncryptedMember("A.TXT", "new", kKey, CipherMethod::kDes1))),
            kOperationDone);
  struct stat st;
  ASSERT_EQ(stat(Out("A.TXT").c_str(), &st), 0);
  EXPECT_EQ(ReadFile(Out("A.TXT")), "new");
  EXPECT_EQ(st.st_mode & 07777, 0751u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
  }
}

// A directory of the output tree swapped for a link outside, again and
// again meanwhile, leads nothing out: each member lands in the tree or is
// refused with its message.
TEST_F(DecryptEngineTest, DirectorySwappedForALinkMeanwhileLeadsNothingOut) {
  request_.askBeforeOverwrite = false;
  request_.createDirectories = true;
  const std::string outside = scratch_ / "outside";
  WriteFile(outside + "/OLD.TXT", "keep");
  WriteFile(Out("SUB/OLD.TXT"), "old");
  std::string members = EncryptedMember("SUB\\OLD.TXT", "bad", kKey, CipherMethod::kSRotor);
  for (int i = 0; i < 300; ++i) {
    members += EncryptedMember("SUB\\F" + std::to_string(i), "x", kKey, CipherMethod::kSRotor);
  }
  const std::string archive = Archive(members);
  const FileTable table = TableOf(List(archive));
  {
    SwappingLink swapping(Out("SUB"), "../outside");
    Decrypt(archive, table);
    EXPECT_GT(swapping.exchanges(), 10);
  }
  EXPECT_EQ(ListTree(outside), std::vector<std::string>{"OLD.TXT"});
  EXPECT_EQ(ReadFile(outside + "/OLD.TXT"), "keep");
  // SUB/OLD.TXT stands there whether its member replaced it or was refused:
  // each member counts once, as a file it wrote or as a refusal.
  const std::string old = ReadFile(Out("SUB/OLD.TXT"));
  EXPECT_TRUE(old == "bad" || old == "old") << old;
  const std::size_t written = ListDir(Out("SUB")).size() - 1 + (old == "bad" ? 1 : 0);
  EXPECT_EQ(written + RecordedErrors::Texts().size(), 301u)
      << ::testing::PrintToString(RecordedErrors::Texts());
}

TEST_F(DecryptEngineTest, TwoMembersOfOneNameMeetTheQuestionAndTheChosenCountStopsTheReading) {
  const std::string members = EncryptedMember("A.TXT", "first", kKey, CipherMethod::kDes2) +
                              EncryptedMember("A.TXT", "second", kKey, CipherMethod::kDes2) +
                              EncryptedMember("B.TXT", "b", kKey, CipherMethod::kDes2);
  // A damaged header behind the chosen members is never reached.
  const std::string archive = scratch_ / "two.kx3";
  // The hex escape ends at the g, which is no hex digit, so the byte after the members is 0x30
  // followed by plain letters.
  WriteFile(archive, members + "\x30garbage");
  // The three intact members are listed before the damaged header ends the listing with an error.
  auto lines = List(archive, kOperationBadHeader);
  ASSERT_EQ(lines.size(), 3u);
  // Dropping B.TXT leaves two chosen entries. Once both A.TXT members are done the reading stops,
  // so the error list checked at the end still holds just the one from List.
  lines.pop_back();
  // One answer is enough: the first A.TXT meets no file, and the second meets the one just
  // written.
  questions_.answers = {kQuestionYes};
  EXPECT_EQ(Decrypt(archive, TableOf(lines)), kOperationDone);
  EXPECT_EQ(ReadFile(Out("A.TXT")), "second");
  EXPECT_FALSE(fs::exists(Out("B.TXT")));
  EXPECT_EQ(questions_.asked, std::vector<std::string>{"A.TXT"});
  EXPECT_EQ(RecordedErrors::Texts(), std::vector<std::string>{"Ungültiger Dateiheader !"});
}

TEST_F(DecryptEngineTest, DamagedOrUnknownMembersLeaveNothingAndAnExistingFileUntouched) {
  std::string bad = EncryptedMember("A.TXT", "secret data", kKey, CipherMethod::kDes3);
  bad[bad.size() - 3] ^= 1;  // a stored byte: the CRC no longer holds
  std::string unknown = RawMember("U.TXT", std::string(9, 'x'), CipherMethod::kDes1);
  unknown.replace(2, 5, "-XYZ-");
  unknown[1] = static_cast<char>(unknown[1] + ('X' + 'Y' + 'Z') - ('D' + 'E' + 'S'));
  const std::string after = EncryptedMember("B.TXT", "b", kKey, CipherMethod::kDes3);

  WriteFile(Out("U.TXT"), "old u");
  questions_.answers = {kQuestionYes};
  EXPECT_EQ(Decrypt(Archive(unknown + after), {{{"U.TXT", 9}, {"B.TXT", 9}}}), kOperationDone);
  EXPECT_EQ(ReadFile(Out("U.TXT")), "old u");
  EXPECT_EQ(ReadFile(Out("B.TXT")), "b");

  // A CRC error names the member, leaves it out and is an error, not a
  // cancel: the members behind it are decrypted.
  WriteFile(Out("A.TXT"), "old a");
  fs::remove(Out("B.TXT"));
  EXPECT_FALSE(sink_.errorsOccurred);
  questions_.answers = {kQuestionYes};
  EXPECT_EQ(Decrypt(Archive(bad + after), {{{"A.TXT", 25}, {"B.TXT", 9}}}), kOperationDone);
  EXPECT_FALSE(sink_.CancelRequested());
  EXPECT_TRUE(sink_.errorsOccurred);
  EXPECT_EQ(ReadFile(Out("A.TXT")), "old a");
  EXPECT_EQ(ReadFile(Out("B.TXT")), "b");
  EXPECT_EQ(ListDir(out_), (std::vector<std::string>{"A.TXT", "B.TXT", "U.TXT"}));
  EXPECT_EQ(RecordedErrors::Texts(), (std::vector<std::string>{"Unbekanntes Archivformat !",
                                                               "CRC Fehler in Archivdatei A.TXT"}));
}

TEST_F(DecryptEngineTest, NamesThatLeadOutOfTheOutputDirectoryAreRefused) {
  const std::string outside = scratch_ / "outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, Out("LINK"));
  std::string members;
  FileTable table;
  const char* names[] = {"..\\ESCAPE.TXT",          "\\ESCAPE.TXT",     "C:ESCAPE.TXT",
                         "SUB\\..\\..\\ESCAPE.TXT", "LINK\\ESCAPE.TXT", "../ESCAPE.TXT"};
  for (const char* name : names) {
    members += EncryptedMember(name, "x", kKey, CipherMethod::kDes1);
    table.entries.push_back({name, 9});
  }
  EXPECT_EQ(Decrypt(Archive(members), table), kOperationDone);
  EXPECT_EQ(ListDir(out_), std::vector<std::string>{"LINK"});
  // Without directories the unsafe names are refused all the same; the link's
  // member lands under its own name in the output directory.
  request_.createDirectories = false;
  EXPECT_EQ(Decrypt(Archive(members), table), kOperationDone);
  EXPECT_EQ(ListDir(out_), (std::vector<std::string>{"ESCAPE.TXT", "LINK"}));
  EXPECT_TRUE(ListTree(outside).empty());
  EXPECT_FALSE(fs::exists(scratch_ / "ESCAPE.TXT"));
  ASSERT_EQ(RecordedErrors::Texts().size(), 11u);
  EXPECT_EQ(RecordedErrors::Texts()[0], "Fehler beim Anlegen der Datei ../ESCAPE.TXT");
}

TEST_F(DecryptEngineTest, AWriteErrorIsReportedAndLeavesNoDecryptedLookingFile) {
  const std::string archive =
      Archive(EncryptedMember("BIG.DAT", std::string(300000, 'b'), kKey, CipherMethod::kDes3));
  WriteFile(Out("BIG.DAT"), "old");
  questions_.answers = {kQuestionYes};
  {
    // Writes beyond 64 KiB fail as on a full disk.
    FileSizeLimit limit(65536);
    EXPECT_EQ(Decrypt(archive, {{{"BIG.DAT", 300009}}}), kOperationCancelled);
  }
  EXPECT_EQ(ReadFile(Out("BIG.DAT")), "old");
  EXPECT_EQ(ListDir(out_), std::vector<std::string>{"BIG.DAT"});
  // The message names the file that could not be written.
  EXPECT_EQ(RecordedErrors::Texts(),
            std::vector<std::string>{"Fehler beim Schreiben der Datei BIG.DAT"});
}

TEST_F(DecryptEngineTest, ADateBeforeTheDosRangeRestoresAtItsStart) {
  const std::string archive =
      Archive(EncryptedMember("OLD.TXT", "o", kKey, CipherMethod::kSRotor, 100));
  EXPECT_EQ(Decrypt(archive, {{{"OLD.TXT", 132}}}), kOperationDone);
  std::int64_t old = 0;
  ASSERT_TRUE(GetFileTime(Out("OLD.TXT").c_str(), &old));
  // A DOS date keeps the day in the low five bits, the month in the next four and the years since
  // 1980 above them, so (1 << 5) | 1 is 33: January 1 of year 0. The member's time, 100 seconds
  // after the start of 1970, lies before that.
  EXPECT_EQ(old, UnpackDosDateTime((1 << 5) | 1, 0));  // 1980-01-01 00:00:00 local
  EXPECT_EQ(ReadFile(Out("OLD.TXT")), "o");
}

}  // namespace
