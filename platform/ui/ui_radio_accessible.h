#pragma once

// Radio buttons of templates keep their groups themselves (Qt's own
// exclusivity is off), which would make the accessibility bridge report them
// as check boxes. This installs, once, the accessible interface that reports
// a radio button of class className as one, with its text, checked state and
// press action.
void UseRadioAccessible(const char* className);
