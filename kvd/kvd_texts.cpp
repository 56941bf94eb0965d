/*
 * Holds the fixed screens that the driver prints on stderr. A run without arguments shows the
 * banner and the usage screen; the command ? shows the banner and then the help screens in order,
 * with a wait for a key after the first and the second. Printing adds a line break before and
 * after each text, so most of them end without one.
 */
#include "kvd/kvd_texts.h"

const char kKvdBanner[] =
    "KVD - KRYVOX compatible encryption/decryption utility. Version 1.1  06/31/95\n"
    "Free software for file encryption; see the README for the terms of use.";

// The letters must agree with the command and switch strings in main. For cmd0 the first operand
// is the archive and the rest are masks; for cmd1 all operands are masks. The digit in m0 to m3 is
// the value of switch m: "-m3" gives method 3, and without -m the method is 1.
const char kKvdUsage[] =
    "List of frequently used commands and switches. Type KVD ? for more help.\n"
    "\n"
    "Usage: KVD <cmd0> [-<sw> [-<sw>...]] [-k <key>] <archive> [<file_names>...]\n"
    "       KVD <cmd1> [-<sw> [-<sw>...]] <regex>\n"
    "\n"
    "<Commands cmd0>\n"
    "  e: Encrypt files to archive            d: Decrypt files from archive\n"
    "  v: Verbosely list files of archive\n"
    "<Commands cmd1>\n"
    "  l: Locate files according regex        w: Wipe out files according regex\n"
    "<Switches>\n"
    " m0: encrypt using S-Rotor Mode          m1: encrypt using single DES Mode\n"
    " m2: encrypt using double DES Mode       m3: encrypt using triple DES Mode\n"
    "  r: Recurse subdirectories               f: Force operation\n"
    "  i: Interactive wipe mode                q: Quite mode \n"
    "  k: Key for encrypting/decrypting        h: ey is interpreted as Hex chars\n"
    "  s: encrypt to a Self decrypting SFX file";

// The last line is the prompt for the key that Help reads next, so it has to stay at the end.
const char kKvdHelp1[] =
    "Example KVD commands:\n"
    " Encrypt the files (*.*) to archive using DES and the key 40718293:\n"
    "   KVD e -k 40718293 archive *.*\n"
    " Encrypt the files (*.exe,*.com) to archive but ask the user for the key:\n"
    "   KVD e archive *.exe *.com\n"
    " Encrypt the file README to archive and interpret the key in hexadecimal:\n"
    "   KVD e -h -k 9E4C1B7A5D3F2608 archive README\n"
    " Encrypt all files of the current directory and it's subdirectories:\n"
    "   KVD e -r -k 40718293 archive *.*\n"
    " Encrypt the files (*.*) to archive using a Rotor algorithm:\n"
    "   KVD e -m0 -k Tq5mWx2r archive *.*\n"
    " Encrypt the files (*.*) to archive using the triple DES algorithm:\n"
    "   KVD e -m3 -k 62DrnjKxfdo_tl_65SszxGyt_Hov archive *.*\n"
    " Decrypt all files from archive:\n"
    "   KVD d -k 40718293 archive\n"
    " Decrypt the files with the extention (*.exe,*.com) and ask for the key:\n"
    "   KVD d archive *.exe *.com\n"
    "\n"
    " Press any key to continue ...";

// Masks for v and d are turned to upper case before they are compared, so "*.c" here selects as
// "*.C" does. The run of line breaks leaves eight empty lines above the prompt.
const char kKvdHelp2[] =
    " Decrypt only the file README from archive and ask for a hexadecimal key:\n"
    "   KVD d -h archive README\n"
    " Decrypt and overwrite already existing files:\n"
    "   KVD d -f archive\n"
    " View the *.H and *.C files in an archiv:\n"
    "   KVD v archive *.c *.h\n"
    " Wipe *.bak files in the current directory, including its sub directories:\n"
    "   KVD w -r *.bak\n"
    " Wipe also files marked as read only:\n"
    "   KVD w -r -f *.bak\n"
    " Wipe out *.obj files but ask before:\n"
    "   KVD w -r -i *.obj\n"
    " Locate and list the file according the regular expression:\n"
    "   KVD l -r [abc][def][!x]22???.?\n"
    "\n\n\n\n\n\n\n\n"
    " Press any key to continue ...";

// No key prompt here: Help passes this text to Fatal, which ends the run.
const char kKvdHelp3[] =
    "This program is provided as is, without warranty of any kind, either\n"
    "expressed or implied. The entire risk as to the quality and performance\n"
    "of the program is with you. In no event will the authors be liable for\n"
    "any damages arising out of the use of this program.\n"
    "\n"
    "Questions and reports: see the README that comes with this program."
    "\n\n\n\n\n\n\n\n";
