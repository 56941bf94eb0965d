#pragma once
#include <cstdint>
#include <string>

// What a file must be like to be taken into a selection, unless allFiles is
// set: a mask on its name, attributes, an age window in whole days and a size
// window in KB (1024 bytes). The program keeps one set in its settings
// (keys DFM, DFA, EFA, FAF, FOT, FNT, FGT, FST).
struct SelectionCriteria {
  std::string mask = "*";            // in the syntax of MatchMask
  unsigned attributeMask = 39;       // read-only 1, hidden 2, system 4, archive 32
  bool exact = false;                // attributes must equal attributeMask
  bool allFiles = true;              // take every file, ignore the rest
  std::int64_t olderThan = 0;        // minimum age in days
  std::int64_t youngerThan = 99999;  // maximum age in days
  std::int64_t largerThan = 0;       // size must exceed this many KB
  std::int64_t smallerThan = 99999;  // size must stay below this many KB
};

// One directory entry as the criteria see it.
struct CriteriaEntry {
  unsigned attributes = 0;    // DOS attribute bits
  std::int64_t size = 0;      // bytes
  std::uint16_t dosDate = 0;  // last write, DOS date word (local time)
  std::uint16_t dosTime = 0;  // last write, DOS time word
};

// Attributes, then size, then age against the clock reading now (Unix
// seconds). The name is not looked at: the caller applies the mask.
bool MatchesCriteria(const CriteriaEntry& entry, const SelectionCriteria& criteria,
                     std::int64_t now);

// Age in whole days (truncated toward zero) of a file last written at the
// DOS date and time, at the clock reading now. 64-bit seconds, so dates up to
// the DOS limit of 2107 age without overflow.
std::int64_t AgeInDays(std::uint16_t dosDate, std::uint16_t dosTime, std::int64_t now);

// Whether the criteria take a file with this entry and this name: allFiles,
// or MatchesCriteria and the mask. upperMask and upperName are upper-cased
// by the caller (the letters a to z).
bool CriteriaTake(const CriteriaEntry& entry, const char* upperName,
                  const SelectionCriteria& criteria, const char* upperMask, std::int64_t now);
