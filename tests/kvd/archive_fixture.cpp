#include "tests/kvd/archive_fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "core/entry_header.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/member_codec.h"
#include "core/member_crc.h"
#include "tests/support/scratch_dir.h"

namespace {

FdFile TempFile() {
  std::string path = ScratchRoot() + "/kvd-fixture-XXXXXX";
  const int fd = mkstemp(path.data());
  // With the name gone, the open descriptor alone keeps the file, so closing it frees the space.
  unlink(path.c_str());
  return FdFile(fd);
}

std::string ReadAll(FdFile& file) {
  std::string data;
  file.Seek(0, SEEK_SET);
  char buffer[4096];
  for (std::int64_t n; (n = file.Read(buffer, sizeof buffer)) > 0;) data.append(buffer, n);
  return data;
}

}  // namespace

std::string RawMember(const std::string& name, const std::string& stored, CipherMethod method,
                      std::uint32_t fileTime) {
  EntryHeader header;
  // Size and CRC describe the stored bytes, not the plaintext.
  header.Build(method, name, fileTime, static_cast<std::uint32_t>(stored.size()),
               MemberCrcUpdate(0, stored.data(), stored.size()));
  return std::string(reinterpret_cast<const char*>(header.rawBytes()), header.rawSize()) + stored;
}

std::string EncryptedMember(const std::string& name, const std::string& plaintext,
                            const std::string& key, CipherMethod method, std::uint32_t fileTime) {
  FdFile source = TempFile();
  FdFile stored = TempFile();
  source.WriteAll(plaintext.data(), plaintext.size());
  source.Seek(0, SEEK_SET);
  const KeyMaterial material = PrepareKeyMaterial(key.c_str(), method);
  TransformSource from(source);
  TransformSink to(stored);
  MemberTransform(method, CipherDirection::kEncrypt, from, to, material);
  return RawMember(name, ReadAll(stored), method, fileTime);
}
