#pragma once

// Numbers of the string-table texts that the code names (string_table.cpp
// holds the texts). A dialog's own texts are added here with the dialog.
namespace string_ids {

// Messages of ReportError: 1 to 36 are table texts, 201 to 203 built in.
inline constexpr int kEnterPassword = 1;
inline constexpr int kPasswordsDiffer = 2;
inline constexpr int kOpenFailed = 3;
inline constexpr int kCreateFailed = 4;
inline constexpr int kDeleteFailed = 5;
inline constexpr int kDiskFull = 6;
inline constexpr int kTimeQueryFailed = 7;
inline constexpr int kAttributeQueryFailed = 8;
inline constexpr int kAttributeSetFailed = 9;
inline constexpr int kWriteFailed = 10;
inline constexpr int kBadHeader = 11;
inline constexpr int kCrcError = 12;
inline constexpr int kReadFailed = 13;
inline constexpr int kEnterOutputName = 15;
inline constexpr int kUnknownFormat = 16;
inline constexpr int kListAllocationFailed = 17;
inline constexpr int kNoTemporarySpace = 19;
inline constexpr int kBadUserPassword = 22;
inline constexpr int kWrongDes1Password = 23;
inline constexpr int kNoDes1Password = 24;
inline constexpr int kNoDes2Password = 25;
inline constexpr int kNoDes3Password = 26;
inline constexpr int kDiskQueryFailed = 28;
inline constexpr int kSetDateFailed = 29;
inline constexpr int kNoSuchFile = 30;
inline constexpr int kFileReadOnly = 31;
inline constexpr int kChangeDirectoryFailed = 32;
inline constexpr int kRenameFailed = 33;
inline constexpr int kCannotDeleteHere = 35;
inline constexpr int kBadOutputName = 36;
inline constexpr int kNoMemory = 201;
inline constexpr int kNoLock = 202;
inline constexpr int kNoString = 203;

// The main window and the main dialog.
inline constexpr int kProgramTitle = 73;     // the main window's caption
inline constexpr int kAcceleratorName = 75;  // names the accelerator table
inline constexpr int kCannotEnterDirectory = 119;
// The detail behind kBadOutputName: what is wrong with the name.
inline constexpr int kNameTooLong = 138;
inline constexpr int kNameWithSlash = 139;
inline constexpr int kNameWithNul = 140;
inline constexpr int kNameOfDots = 141;

// The encrypt command and the status dialog.
inline constexpr int kSelectionMayHoldArchive = 27;
inline constexpr int kErrorsOccurred = 34;
inline constexpr int kConfirmCancel = 118;
inline constexpr int kAddToArchive = 126;
inline constexpr int kSucceeded = 127;
inline constexpr int kCancelled = 128;

// Hint line texts (resources/dialogs/main_hints.cpp).
inline constexpr int kHintBlank = 50;
inline constexpr int kHintEncrypt = 51;
inline constexpr int kHintDecrypt = 52;
inline constexpr int kHintWipe = 53;
inline constexpr int kHintExit = 54;
inline constexpr int kHintSetup = 55;
inline constexpr int kHintContents = 56;
inline constexpr int kHintFormatExe = 57;
inline constexpr int kHintHelpEncrypt = 58;
inline constexpr int kHintHelpDecrypt = 59;
inline constexpr int kHintHelpWipe = 60;
inline constexpr int kHintHelpOnHelp = 61;
inline constexpr int kHintAbout = 62;
inline constexpr int kHintOriginal = 63;
inline constexpr int kHintEncrypted = 64;
inline constexpr int kHintInputField = 65;
inline constexpr int kHintXor = 66;
inline constexpr int kHintDes1 = 67;
inline constexpr int kHintSelectFiles = 68;
inline constexpr int kHintOutputField = 69;
inline constexpr int kHintFileList = 71;
inline constexpr int kHintDirectoryList = 72;
inline constexpr int kHintFormatArchive = 74;
inline constexpr int kHintSelection = 120;
inline constexpr int kHintHelpSelect = 121;
inline constexpr int kHintPressF1 = 129;
inline constexpr int kHintUserPasswords = 131;
inline constexpr int kHintScreenLock = 133;
inline constexpr int kHintDes2 = 134;
inline constexpr int kHintDes3 = 135;

// The selection dialog (dialog 9): its messages and its hint line texts
// (resources/dialogs/selection_hints.cpp).
inline constexpr int kNoValidStartDirectory = 116;
inline constexpr int kSelectionListFull = 130;
inline constexpr int kNothingChosen = 144;   // OK in a list dialog with an empty lower list
inline constexpr int kMarkedNotTaken = 145;  // heads the marked files the criteria leave out
inline constexpr int kHintRecursive = 96;
inline constexpr int kHintSelectAll = 97;
inline constexpr int kHintDeselectAll = 98;
inline constexpr int kHintUpdate = 99;
inline constexpr int kHintRemove = 100;
inline constexpr int kHintRemoveAll = 101;
inline constexpr int kHintSelectionList = 102;
inline constexpr int kHintAcceptSelection = 103;
inline constexpr int kHintCancelSelection = 104;
inline constexpr int kHintSelectionHelp = 105;
inline constexpr int kHintSummary = 106;
inline constexpr int kHintSetStart = 107;
inline constexpr int kHintExpert = 137;

// The password dialogs: "&Default" while the user password in effect is
// not the saved one.
inline constexpr int kDefaultNotSaved = 132;

// CreateOutputFile's question and notes.
inline constexpr int kOverwriteBeforeName = 117;  // "Die Datei mit dem Namen "
inline constexpr int kOverwriteAfterName = 76;    // " existiert schon!  Überschreiben ?"
inline constexpr int kProgramSkipped = 124;
inline constexpr int kArchiveSkipped = 125;

// The wipe's questions.
inline constexpr int kWipeReadOnlyQuestion = 123;  // " ist schreibgeschützt. Trotzdem löschen ?"
inline constexpr int kWipeSingleQuestion = 77;     // " ist nach dieser Operation ..."

// The setup dialog.
inline constexpr int kInvalidExtension = 122;

// The file information dialog's descriptions.
inline constexpr int kDosProgram = 109;
inline constexpr int kNotExecutable = 110;
inline constexpr int kWindowsNoDescription = 111;
inline constexpr int kLinuxProgram = 142;  // an ELF program
inline constexpr int kLinuxLibrary = 143;  // an ELF shared library
inline constexpr int kEncryptedByKryvox = 136;

// The about box's system lines: "Qt " and the version, then the window
// system; "Linux " and the kernel's version; the processor.
inline constexpr int kWindowsVersion = 89;
inline constexpr int kDosVersion = 90;
inline constexpr int kFreeMemory = 91;
inline constexpr int kFreeResources = 92;

// The main dialog's input field for an accepted selection.
inline constexpr int kSelectionInput = 146;

// The status dialog's pictures at the end: a closed lock and a check mark
// (finished), a cross (errors, cancelled).
inline constexpr int kPictureLocked = 147;
inline constexpr int kPictureCheck = 148;
inline constexpr int kPictureCrossLeft = 149;
inline constexpr int kPictureCrossRight = 150;

// The list dialogs' transfer buttons, as the accessibility bridge
// describes them.
inline constexpr int kMarkedDownDescription = 151;
inline constexpr int kAllDownDescription = 152;
inline constexpr int kAllUpDescription = 153;
inline constexpr int kMarkedUpDescription = 154;

// The phases the engines show in the status dialog.
inline constexpr int kPhaseEncrypt = 155;
inline constexpr int kPhaseDecrypt = 156;
inline constexpr int kPhaseMerge = 157;
inline constexpr int kPhaseCopy = 158;
inline constexpr int kPhaseStub = 159;
inline constexpr int kPhaseWipe = 160;
inline constexpr int kPhaseDeleteOnly = 161;
inline constexpr int kPhaseRemoveDirectories = 162;

// The selection summary by the number of files: %1 is the number (not for
// none), then the kilobytes.
inline constexpr int kSummaryNoFile = 163;
inline constexpr int kSummaryOneFile = 164;
inline constexpr int kSummaryFiles = 165;

// A message without a detail: %1 is the message.
inline constexpr int kExclaimed = 166;

}  // namespace string_ids
