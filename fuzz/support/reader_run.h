#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// One input of the archive-reader harnesses: a control byte, then the
// archive. Control bits: 1 select members by masks (else all), 2 a
// hexadecimal key (else a text key), 4 quiet.
struct ReaderInput {
  bool masks = false;
  bool hexKey = false;
  bool quiet = false;
  const std::uint8_t* archive = nullptr;
  std::size_t size = 0;
};

ReaderInput SplitReaderInput(const std::uint8_t* data, std::size_t size);

enum class ReaderCommand { kList, kDecrypt };

// Runs each command on the archive, placed at offset start of an in-memory
// file, in the scratch directory with its writes guarded; checks what each
// run left and clears the directory. Then does the same with every header
// sum and CRC recomputed, when that changes the bytes.
void RunReader(std::initializer_list<ReaderCommand> commands, const ReaderInput& input,
               std::size_t start);
