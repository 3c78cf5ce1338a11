// What the dialog manager keeps for each dialog window.
#pragma once

#include "win/windows.h"

namespace platform::dialog {

struct DialogData {
    DLGPROC proc = nullptr;
    HFONT font = nullptr;  // the template's font (null: the system font)
    bool ownsFont = false;
    SIZE baseUnits{8, 16};
    int defId = 0;                // the default push button (DM_SETDEFID), 0 for none
    HWND shownDefault = nullptr;  // the push button drawn as the default one now
    HWND focusSave = nullptr;     // the control to give the focus back to on activation
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    HWND owner = nullptr;
    bool ownerDisabled = false;  // disabled by the modal loop, to enable again at the end
    bool messageBox = false;
    int messageBoxDefault = IDOK;  // the id the box answers when nobody chooses
};

// The record of a dialog window, or null for any other window.
DialogData* FindDialogData(HWND dialog);
DialogData& MakeDialogData(HWND dialog);
void DropDialogData(HWND dialog);

}  // namespace platform::dialog
