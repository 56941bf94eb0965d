// The request of each command, taken from the records the dialogs leave.
#include "kvx32/dialogs/request_from_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kvx32/base/app_settings.h"
#include "kvx32/base/operation_state.h"
#include "kvx32/base/password_slots.h"
#include "kvx32/base/temp_drive.h"

namespace {

bool SameKey(const KeyMaterial& a, const KeyMaterial& b) {
  return a.length == b.length && std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

class RequestFromRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Operation() = OperationState{};
    Settings() = AppSettings{};
    TempDrive() = TempDriveInfo{};
    OutputDriveFreeBytes() = 0;
    Slots().Clear();
  }
};

TEST_F(RequestFromRecordsTest, EncryptTakesOutputMethodItsKeyAndTheDrives) {
  OperationState& op = Operation();
  op.fileTable.entries = {{"a.txt", 10}, {"sub/b", 20}};
  op.outputName = "/out/OUT.KX2";
  op.inputName = "not the output";
  op.currentMethod = CipherMethod::kDes2;
  op.appendMode = true;
  Settings().SFX = false;
  TempDrive() = {4, 3, 1000, 500};
  OutputDriveFreeBytes() = 12345;
  Slots().ForMethod(CipherMethod::kDes2).Assign("sixteen bytes!!!");

  const OperationRequest request = RequestFromRecords(OperationKind::kEncrypt);
  EXPECT_EQ(request.kind, OperationKind::kEncrypt);
  ASSERT_EQ(request.files.Count(), 2);
  EXPECT_EQ(request.files.entries[1].name, "sub/b");
  EXPECT_EQ(request.files.entries[1].size, 20);
  EXPECT_EQ(request.archivePath, "/out/OUT.KX2");
  EXPECT_EQ(request.method, CipherMethod::kDes2);
  EXPECT_TRUE(request.append);
  EXPECT_FALSE(request.selfDecrypting);
  EXPECT_EQ(request.tempDrive.bestDrive, 4);
  EXPECT_EQ(request.tempDrive.previousBestDrive, 3);
  EXPECT_EQ(request.outputDriveFree, 12345);
  EXPECT_TRUE(SameKey(request.KeyFor(CipherMethod::kDes2),
                      PrepareKeyMaterial("sixteen bytes!!!", CipherMethod::kDes2)));
  // Only the method's own key is made.
  EXPECT_EQ(request.KeyFor(CipherMethod::kDes3).length, 0u);
}

TEST_F(RequestFromRecordsTest, DecryptTakesTheArchiveEveryMethodsKeyAndTheOverwriteRule) {
  Operation().inputName = "/in/IN.KX3";
  Operation().outputName = "/out";
  Operation().fileTable.entries = {{"DIR\\M", 7}};
  Settings().CDR = false;
  Settings().PBO = true;
  Slots().ForMethod(CipherMethod::kSRotor).Assign("eight");
  Slots().ForMethod(CipherMethod::kDes2).Assign("sixteen");
  Slots().ForMethod(CipherMethod::kDes3).Assign("twenty-four");

  const OperationRequest request = RequestFromRecords(OperationKind::kDecrypt);
  EXPECT_EQ(request.archivePath, "/in/IN.KX3");
  EXPECT_EQ(request.files.entries[0].name, "DIR\\M");
  EXPECT_FALSE(request.createDirectories);
  EXPECT_TRUE(request.askBeforeOverwrite);
  const struct {
    CipherMethod method;
    const char* password;
  } keys[] = {{CipherMethod::kSRotor, "eight"},
              {CipherMethod::kDes1, "eight"},
              {CipherMethod::kDes2, "sixteen"},
              {CipherMethod::kDes3, "twenty-four"}};
  for (const auto& key : keys) {
    EXPECT_TRUE(SameKey(request.KeyFor(key.method), PrepareKeyMaterial(key.password, key.method)))
        << static_cast<int>(key.method);
  }
}

// A single file has no start directory: neither empty directories nor a
// walk from the start are looked at for it.
TEST_F(RequestFromRecordsTest, WipeWorksBelowTheStartOfASelectionOnly) {
  Operation().startDirectory = "/home/user/work/";
  const struct {
    bool red, selection, dnw;
    bool removeDirectories, deleteOnly;
  } cases[] = {{true, true, false, true, false},
               {true, false, false, false, false},
               {false, true, true, false, true}};
  for (const auto& c : cases) {
    Settings().RED = c.red;
    Settings().DNW = c.dnw;
    Operation().selectionPresent = c.selection;
    const OperationRequest request = RequestFromRecords(OperationKind::kWipe);
    EXPECT_EQ(request.removeEmptyDirectories, c.removeDirectories) << c.red << c.selection;
    EXPECT_EQ(request.deleteOnly, c.deleteOnly);
    EXPECT_EQ(request.selectionDirectory, c.selection ? "/home/user/work/" : "");
    EXPECT_EQ(request.KeyFor(CipherMethod::kDes1).length, 0u) << "a wipe needs no key";
  }
}

}  // namespace
