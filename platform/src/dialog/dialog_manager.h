// The dialog manager's internal interface for the controls and message boxes.
#pragma once

#include <vector>

#include "dialog/dialog_template.h"
#include "win/windows.h"

namespace platform::dialog {

bool IsDialog(HWND hwnd);

// A control of the dialog got the focus: the default push button follows it.
void ControlFocused(HWND dialog, HWND control);
// Moves the focus to a control as the keyboard interface does (edit text selected).
void SetDialogFocus(HWND dialog, HWND control);

// The children of `parent` in the WS_GROUP group of `control`, in z-order, `control` included.
// With stopAtGroupBoxes a group box also ends a group.
std::vector<HWND> GroupMembers(HWND parent, HWND control, bool stopAtGroupBoxes);
bool IsGroupBox(HWND hwnd);

// Creates a dialog from a template description; `pixels` gives its coordinates in pixels
// instead of dialog units. Null when a control cannot be created.
HWND CreateFromTemplate(const DialogTemplateData& tmpl, HINSTANCE instance, HWND parent,
                        DLGPROC proc, LPARAM param, bool pixels);
// Runs the modal loop of a created dialog over its owner; answers the EndDialog result.
INT_PTR RunModal(HWND dialog, HWND owner);

}  // namespace platform::dialog
