#pragma once

// The general settings as the setup dialog stores them in KVX32.INI.

// Writes DEA, SFX, SWD, PBW, PBO, RED, CDR, DNW, HVE, NDW, NDC, IMR, WAC and
// HPW, in this order, from the settings, and DAE and DAN after them when
// withArchiveNames: all in one replacement of the file. False when it could
// not be replaced (nothing is written then).
bool SaveSetupSettings(bool withArchiveNames);

// DAE as KVX32.INI holds it, or the built-in "KX3" when it holds none.
void RestoreStoredExtension();
