#pragma once

// The general settings as the setup dialog stores them in KVX32.INI.

// Writes DEA, SFX, SWD, PBW, PBO, RED, CDR, DNW, HVE, NDW, NDC, IMR, WAC and
// HPW, in this order, from the settings. False when a key could not be
// written (the following ones are still tried).
bool SaveGeneralSettings();

// Writes DAE and DAN from the settings. False when a key could not be
// written.
bool SaveArchiveNames();

// DAE as KVX32.INI holds it, or the built-in "KX3" when it holds none.
void RestoreStoredExtension();
