#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/cipher_method.h"

// What an operation hands to its engine: the files (or archive members) in
// order, each with its size as recorded when the table was built. Encrypt
// names files relative to the start directory, decrypt names members as
// stored, wipe gives full paths. Building a table replaces the previous one.
struct FileTableEntry {
  std::string name;
  std::int64_t size = 0;
};
struct FileTable {
  std::vector<FileTableEntry> entries;
  int Count() const { return static_cast<int>(entries.size()); }
};

// What the main dialog's commands work on; the other dialogs and the engines
// read and set the items named in their own code. One record for the
// program, reached through Operation().
struct OperationState {
  std::string inputName;            // input as shown, or its full path during an operation
  std::string outputName;           // output name; the output-directory dialog makes it a path
  std::string currentMask = "*.*";  // pattern of the file list
  bool selectionPresent = false;    // a selection made in the selection dialog
  bool inputIsArchive = false;      // the input starts with an archive signature
  CipherMethod currentMethod = CipherMethod::kDes3;
  bool appendMode = false;          // add to the existing output archive
  std::int64_t operationTotal = 0;  // bytes to process; 0 means nothing to do
  std::string startDirectory;       // root of relative member names, ends in "/"
  std::string returnDirectory;      // directory to return to after commands 200 and 207
  std::string wipeReturnDirectory;  // directory to return to after command 204
  std::string currentFile;          // the file the file information dialog shows
  FileTable fileTable;              // the engine's input
};

OperationState& Operation();
