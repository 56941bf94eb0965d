/*
 * Holds the fixed texts the stub prints: the banner on a run or ahead of the help page, and the
 * help page for the ? command.
 */
#include "sfxstub/stub_texts.h"

const char kSfxBanner[] =
    "KRYVOX SFX Modul.\t\t\t\t\t Version 1.1  07/31/95\n"
    "(c) 1995 The Kryvox developers. All rights reserved.";

// Ends with its own line feed, unlike the banner, so it is printed without adding one.
const char kSfxHelp[] =
    "Usage: sfx_file [<cmd>] [-<sw> [-<sw>...]] [-k <key>] [<file_names>...]\n"
    "\n"
    "<Commands>\n"
    "  d: Decrypt files from sfx_file      v: Verbosely list files in sfx_file\n"
    "<Switches>\n"
    "  f: Force operation                  q: Quite mode \n"
    "  k: Key for encrypting/decrypting    h: key is interpreted as Hex chars\n"
    "\n"
    "This program is provided as is, without warranty of any kind. The authors\n"
    "are not liable for any loss of data or damage caused by its use; keep a\n"
    "copy of your key, since nobody can decrypt the files without it.\n"
    "Kryvox, questions and reports: see the documentation of your Kryvox copy.\n";
