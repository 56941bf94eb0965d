#pragma once
#include <errno.h>

#include <concepts>
#include <cstdint>

#include "core/archive_read.h"
#include "core/cipher_method.h"
#include "core/entry_header.h"
#include "core/fd_file.h"
#include "core/key_material.h"
#include "core/member_codec.h"
#include "core/srotor.h"
#include "core/transform_io.h"
#include "core/transform_progress.h"

// Why a member could not be decrypted.
enum class ExtractFailure {
  kUnknownMethod,  // the header names none of the four methods
  kCannotCreate,   // the output could not be created
  kReadFailed,     // the extension chain or the stored data could not be read
  kCrcError,       // the stored data does not match its CRC
  kEmptyKey,       // an S-Rotor key without a first byte
};

// What differs between the programs that decrypt members: where the output
// goes, what is asked before a file is replaced, which names are refused,
// the key, the progress and every message. ExtractMember calls it at each
// step:
//   kSkipExtensionChain   the extension chain between header and stored data
//                         is skipped (else the data follows the header)
//   Prepare(header)       checks the name and answers the overwrite
//                         question; false: the member is skipped (reported
//                         there, if at all)
//   KeyFor(method)        the key of the member's method
//   CreateOutput()        the file that takes the decrypted contents; not
//                         open when it cannot be created
//   OnStoredDataRead(m)   the stored data was read for its check
//   OnDecrypting()        the check passed; the decryption starts
//   Observer()            receives the decryption's progress, or nullptr
//   Install(plain, h)     the complete decrypted file, the archive already
//                         at the next member: its time and name
//   OnFailure(failure)    reports a failure
//   OnTransformFailed(result, readFailed, error)
//                         reports a failed decryption: the transform's
//                         result, whether reading the stored data failed
//                         (rather than writing), errno after it
// The last three return whether the run goes on with the next member.
template <class P>
concept ExtractPolicy = requires(P policy, const EntryHeader& header, CipherMethod method,
                                 FdFile& plain, ExtractFailure failure) {
  { P::kSkipExtensionChain } -> std::convertible_to<bool>;
  { policy.Prepare(header) } -> std::same_as<bool>;
  { policy.KeyFor(method) } -> std::convertible_to<KeyMaterial>;
  { policy.CreateOutput() } -> std::same_as<FdFile>;
  policy.OnStoredDataRead(method);
  policy.OnDecrypting();
  { policy.Observer() } -> std::convertible_to<TransformObserver*>;
  { policy.Install(plain, header) } -> std::same_as<bool>;
  { policy.OnFailure(failure) } -> std::same_as<bool>;
  { policy.OnTransformFailed(0, false, 0) } -> std::same_as<bool>;
};

// Decrypts the member whose header was just read, the archive standing
// behind the header: its name and the overwrite question, its method and
// key, its output, the stored data checked against its CRC where it stands,
// then decrypted from there into the output, which the policy installs. The
// archive is left at the next member, except after a failure that ends the
// run. Whether the run goes on. A template, so that each program carries
// only the steps its policy takes.
template <ExtractPolicy Policy>
bool ExtractMember(FdFile& archive, const EntryHeader& header, Policy& policy) {
  // A member left undecrypted: on to the next one when the policy says so.
  const auto skip = [&](ExtractFailure failure) {
    if (!policy.OnFailure(failure)) return false;
    SkipMember(archive, header.storedSize());
    return true;
  };
  if (!policy.Prepare(header)) {
    SkipMember(archive, header.storedSize());
    return true;
  }
  const auto method = header.method();
  if (!method) return skip(ExtractFailure::kUnknownMethod);
  if constexpr (Policy::kSkipExtensionChain) {
    if (!SkipExtensionChain(archive, header.extraLength())) {
      return policy.OnFailure(ExtractFailure::kReadFailed);
    }
  }
  const KeyMaterial key = policy.KeyFor(*method);
  if (*method == CipherMethod::kSRotor && !SRotorKeyUsable(key)) {
    return policy.OnFailure(ExtractFailure::kEmptyKey);
  }
  FdFile plain = policy.CreateOutput();
  if (!plain.IsOpen()) return skip(ExtractFailure::kCannotCreate);

  // The stored data is checked where it stands and decrypted from there: no
  // copy of it is written anywhere.
  const std::int64_t offset = archive.Tell();
  std::uint16_t crc = 0;
  if (offset < 0 || !StoredDataCrcAt(archive, offset, header.storedSize(), &crc)) {
    return policy.OnFailure(ExtractFailure::kReadFailed);
  }
  policy.OnStoredDataRead(*method);
  if (crc != header.dataCrc()) return policy.OnFailure(ExtractFailure::kCrcError);

  policy.OnDecrypting();
  TransformSource from(archive, offset, header.storedSize());
  TransformSink to(plain);
  errno = 0;
  // S-Rotor stored data without even the length decrypts to an empty file.
  const int result =
      *method == CipherMethod::kSRotor && header.storedSize() == 0
          ? kTransformDone
          : MemberTransform(*method, CipherDirection::kDecrypt, from, to, key, policy.Observer());
  if (result != kTransformDone) {
    return policy.OnTransformFailed(result, from.readFailed(), errno);
  }
  SkipMember(archive, header.storedSize());
  return policy.Install(plain, header);
}
