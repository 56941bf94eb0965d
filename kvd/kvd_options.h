#pragma once
#include "reader/enter_key.h"

// The settings of one kvd run, filled by the driver from the command line.
struct KvdOptions {
  char command = 0;
  long method = 1;      // CipherMethod number; checked by the encrypt command
  KeySource keySource;  // -k, -p and -h
  bool force = false;
  bool interactive = false;
  bool quiet = false;
  bool recurse = false;
  bool selfDecrypting = false;
};

// The options of the current run; set by the driver before a command runs.
KvdOptions& CurrentOptions();
