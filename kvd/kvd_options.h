#pragma once
#include "kvd/reader/enter_key.h"

// The settings of one kvd run, filled by the driver from the command line.
struct KvdOptions {
  char command = 0;
  long method = 1;  // CipherMethod number; checked by the encrypt command
  const char* key = nullptr;
  const char* keyFile = nullptr;  // -p: the key is the first line of this file
  bool hexKey = false;
  bool force = false;
  bool interactive = false;
  bool quiet = false;
  bool recurse = false;
  bool selfDecrypting = false;

  KeySource KeySourceOf() const { return {key, keyFile, hexKey}; }
};

// The options of the current run; set by the driver before a command runs.
KvdOptions& CurrentOptions();
