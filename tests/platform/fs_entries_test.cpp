/*
 * Checks how Unix files appear as DOS attributes and how a directory search filters on them. The
 * Tree fixture builds one entry of each kind, seven in all, in a fresh scratch directory. The
 * tests then read attributes one path at a time, change the read-only bit, and search the
 * directory with different masks, comparing names and attributes with what the fixture made.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/fs/dir_search.h"
#include "platform/fs/dos_attributes.h"
#include "tests/support/scratch_dir.h"

namespace {

// Names with a leading dot stand for hidden entries, mode 0444 for read-only, and the symlink and
// the fifo for system entries.
class Tree : public testing::Test {
 protected:
  void SetUp() override {
    Touch("plain.txt", 0644);
    Touch("locked", 0444);
    Touch(".dot", 0644);
    mkdir(Path("dir").c_str(), 0755);
    mkdir(Path(".hiddendir").c_str(), 0755);
    symlink("plain.txt", Path("link").c_str());
    mkfifo(Path("fifo").c_str(), 0644);
  }

  std::string Path(const std::string& name) const { return root_ + "/" + name; }
  void Touch(const std::string& name, mode_t mode) {
    // Created writable and then given its mode by chmod, because the umask could trim a mode
    // passed to open.
    close(open(Path(name).c_str(), O_CREAT | O_WRONLY, 0600));
    chmod(Path(name).c_str(), mode);
  }
  // Collects into a map, so the order in which the directory returns its entries does not matter.
  std::map<std::string, unsigned> Search(unsigned mask, bool typeOnly = false) {
    std::map<std::string, unsigned> found;
    DirSearch search;
    EXPECT_TRUE(search.Open(root_.c_str(), mask, typeOnly));
    DirEntry entry;
    while (search.Next(&entry)) found[entry.name] = entry.attributes;
    return found;
  }

  ScratchDir dir_;
  // Reads dir_, so it must stay declared after it.
  const std::string root_ = dir_.path();
};

TEST_F(Tree, AttributesFromLstat) {
  // Directories carry no archive bit, and a leading dot adds hidden to files and directories
  // alike.
  const std::map<std::string, unsigned> expected = {
      {"plain.txt", kDosArchive},
      {"locked", kDosArchive | kDosReadOnly},
      {".dot", kDosArchive | kDosHidden},
      {"dir", kDosDirectory},
      {".hiddendir", kDosDirectory | kDosHidden},
      {"fifo", kDosSystem},
  };
  for (const auto& [name, attributes] : expected) {
    unsigned got = 0;
    ASSERT_TRUE(GetDosAttributes(Path(name).c_str(), &got)) << name;
    EXPECT_EQ(got, attributes) << name;
  }
  // The link points to plain.txt, which has the archive bit; system without archive shows that the
  // link itself was examined.
  unsigned link = 0;
  ASSERT_TRUE(GetDosAttributes(Path("link").c_str(), &link));
  EXPECT_TRUE(link & kDosSystem);
  EXPECT_FALSE(link & kDosArchive);
  unsigned none = 0;
  EXPECT_FALSE(GetDosAttributes(Path("missing").c_str(), &none));
}

TEST_F(Tree, ReadOnlyBitChanges) {
  unsigned attributes = 0;
  // 0444 with the owner write bit 0200 added is 0644.
  ASSERT_TRUE(ClearReadOnly(Path("locked").c_str()));
  GetDosAttributes(Path("locked").c_str(), &attributes);
  EXPECT_EQ(attributes, kDosArchive);
  struct stat st;
  stat(Path("locked").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0644u);  // only the owner write bit was added
  ASSERT_TRUE(MakeReadOnly(Path("plain.txt").c_str()));
  GetDosAttributes(Path("plain.txt").c_str(), &attributes);
  EXPECT_EQ(attributes, kDosArchive | kDosReadOnly);
  // A symlink is left alone rather than changing its target.
  EXPECT_FALSE(MakeReadOnly(Path("link").c_str()));
}

TEST_F(Tree, SearchMaskSelectsEntries) {
  using Found = std::map<std::string, unsigned>;
  // With mask 0, hidden, system and directory entries are left out, but a read-only file is
  // returned without being asked for.
  EXPECT_EQ(Search(0), (Found{{"plain.txt", kDosArchive}, {"locked", kDosArchive | kDosReadOnly}}));
  // .hiddendir stays out, because it needs the hidden bit in the mask as well as the directory
  // bit.
  EXPECT_EQ(Search(kDosDirectory), (Found{{"plain.txt", kDosArchive},
                                          {"locked", kDosArchive | kDosReadOnly},
                                          {"dir", kDosDirectory}}));
  const Found all = Search(kDosDirectory | kDosHidden | kDosSystem);
  // The seven are plain.txt, locked, .dot, dir, .hiddendir, link and fifo.
  EXPECT_EQ(all.size(), 7u);
  EXPECT_EQ(all.count("."), 0u);
  EXPECT_EQ(all.count(".."), 0u);

  // The quick form finds the same entries, without the read-only bit.
  EXPECT_EQ(Search(kDosDirectory, true),
            (Found{{"plain.txt", kDosArchive}, {"locked", kDosArchive}, {"dir", kDosDirectory}}));
  EXPECT_EQ(Search(kDosDirectory | kDosHidden | kDosSystem, true).size(), 7u);

  // After a failed Open, Next must report the end, so a loop over it stops at once.
  DirSearch missing;
  EXPECT_FALSE(missing.Open((root_ + "/nowhere").c_str(), kDosDirectory));
  DirEntry entry;
  EXPECT_FALSE(missing.Next(&entry));
}

}  // namespace
