#pragma once
#include <span>

// Dialog templates as data: a dialog is a number, a caption and its controls,
// each with id, kind, text and a place in a grid. Controls sit in named
// groups (a frame with a caption, or an unframed block when the caption is
// empty); the groups themselves sit in the dialog's grid. Qt's layouts size
// everything from the desktop font, so templates carry no coordinates.

enum class ControlKind {
  kButton,   // push button
  kEdit,     // one-line edit field
  kLabel,    // static text
  kList,     // list box
  kRadio,    // radio button
  kCheck,    // check box
  kPicture,  // information, warning or question picture
  kCustom,   // a registered control class, named by className
};

// Style flags, combined with |.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleDefault = 1u << 0,      // default push button (Enter)
  kStyleDisabled = 1u << 1,     // created disabled
  kStyleReadOnly = 1u << 2,     // edit: read-only
  kStylePassword = 1u << 3,     // edit: masked input
  kStyleCentered = 1u << 4,     // label: centred, word-wrapped
  kStyleSorted = 1u << 5,       // list: sorted without regard to case
  kStyleMultiSel = 1u << 6,     // list: every click toggles a line
  kStyleExtendedSel = 1u << 7,  // list: shift and control extend the selection
  kStyleFixedFont = 1u << 8,    // fixed-pitch font
  kStyleAutoRadio = 1u << 9,    // radio/check: a click changes the state itself
  kStyleGroupStart = 1u << 10,  // radio: first button of a radio group
  kStyleFrame = 1u << 11,       // label: sunken frame (value fields)
  kStyleWrap = 1u << 12,        // label: word-wrapped
  kStyleEllipsis = 1u << 13,    // label: a long text is shortened in the middle
                                // instead of widening the dialog
  kStyleIndicator = 1u << 14,   // radio/check: shows a state only the program sets;
                                // clicks and keys leave it alone
  kStyleTabStops = 1u << 15,    // list: a line shows its text up to its first tab; the
                                // text behind the tab is kept with it (a key)
  kStyleRight = 1u << 16,       // label: text right-aligned (figures)
  kStyleSecret = 1u << 17,      // edit or label holding a secret (a password, its
                                // digits): its text is wiped when replaced, and it is
                                // emptied, undo history and all, when the dialog ends
};

enum class PictureKind { kInformation, kWarning, kQuestion };

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;  // UTF-8; for kPicture the picture is named by picture
  int row;
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
  unsigned style = kStyleNone;
  int maxLength = 0;  // edit: characters the user may type; 0 = no limit
  PictureKind picture = PictureKind::kInformation;
  const char* className = nullptr;  // kCustom
  // Label: as wide as this many digits, whatever text it shows, so
  // that a changing value cannot move its neighbours; 0 = as wide as its text.
  // Edit: at least as wide as this many digits.
  int widthDigits = 0;
  // The name the accessibility bridge reads where the text shown does not
  // tell the control apart (look-alike buttons) or there is none (pictures,
  // a field no static text names); nullptr: the text, or the caption.
  const char* accessibleName = nullptr;
};

enum class GroupLayout {
  kGrid,       // controls fill their grid cells
  kButtonRow,  // controls keep their natural width, centred as a row
};

struct GroupTemplate {
  const char* caption;  // "" for a block without frame
  int row;
  int column;
  int rowSpan;
  int columnSpan;
  std::span<const ControlTemplate> controls;
  GroupLayout layout = GroupLayout::kGrid;
};

struct DialogTemplate {
  int number;
  const char* caption;  // "" for none
  std::span<const GroupTemplate> groups;
  int helpContext = 0;  // F1 opens this help context; 0 = none
  // The context its texts are translated in (text_translation.h), one for
  // each dialog, so that a text may read differently from dialog to dialog.
  const char* textContext = "";
};

// Notification codes delivered with a command.
enum Notification : int {
  kBnClicked = 0,
  kLbnSelChange = 1,
  kLbnDblClk = 2,
  kEnSetFocus = 0x100,
  kEnKillFocus = 0x200,
  kEnChange = 0x300,  // the user changed the text; SetItemText sends none
};

// Commands the layer sends on its own: Enter without a default button, and
// Escape or the window's close button.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
