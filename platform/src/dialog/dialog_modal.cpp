// Modal dialogs: the owner is disabled, the dialog runs its own message loop through
// IsDialogMessage until EndDialog, and the owner gets WM_ENTERIDLE whenever the queue is empty.
// On the headless screen, where no user can answer, an idle dialog that nobody ends is
// cancelled as Esc would (a message box answers with its default button), so that no loop
// waits forever.
#include "dialog/dialog_manager.h"
#include "dialog/dialog_state.h"
#include "owl/window.h"
#include "platform/display.h"
#include "platform/input.h"

namespace platform::dialog {

bool MessageBoxIdle(HWND box);  // message_box.cpp: a scripted answer, when one is queued

namespace {

// What nobody answering means: Esc for a dialog, the default button for a message box.
void AnswerForNobody(HWND dlg, const DialogData& d, int round) {
    int id = d.messageBox ? d.messageBoxDefault : IDCANCEL;
    if (round == 1) {
        HWND button = GetDlgItem(dlg, id);
        SendMessage(dlg, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button));
    } else {
        EndDialog(dlg, id);
    }
}

}  // namespace

INT_PTR RunModal(HWND dlg, HWND owner) {
    DialogData* d = FindDialogData(dlg);
    if (!d) {
        return -1;
    }
    d->modal = true;
    d->owner = owner;
    if (d->ended) {
        // Ended while it was made (its set-up failed): never shown.
        INT_PTR result = d->result;
        DestroyWindow(dlg);
        return result;
    }
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        if ((d = FindDialogData(dlg)) != nullptr) {
            d->ownerDisabled = true;
        }
    }
    if (IsWindow(dlg) && !IsWindowVisible(dlg)) {
        ShowWindow(dlg, SW_SHOWNORMAL);
    }
    if (IsWindow(dlg)) {
        if (GetActiveWindow() != dlg) {
            SetActiveWindow(dlg);
        }
        UpdateWindow(dlg);
    }

    INT_PTR result = -1;
    int idleRounds = 0;
    for (;;) {
        d = FindDialogData(dlg);
        if (!d) {
            break;  // destroyed from outside
        }
        if (d->ended) {
            result = d->result;
            break;
        }
        MSG m;
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            idleRounds = 0;
            if (m.message == WM_QUIT) {
                PostQuitMessage(int(m.wParam));  // for the loop outside
                EndDialog(dlg, IDCANCEL);
                continue;
            }
            if (!IsDialogMessage(dlg, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
            if (platform::owl::HasPendingException() && IsWindow(dlg)) {
                EndDialog(dlg, -1);  // the exception is rethrown by the caller
            }
            continue;
        }
        if (d->messageBox && MessageBoxIdle(dlg)) {
            continue;
        }
        if ((d = FindDialogData(dlg)) == nullptr || d->ended) {
            continue;
        }
        HWND idleOwner = d->owner;
        bool box = d->messageBox;
        if (idleOwner && IsWindow(idleOwner) && !(GetWindowLong(dlg, GWL_STYLE) & DS_NOIDLEMSG)) {
            SendMessage(idleOwner, WM_ENTERIDLE, box ? MSGF_MESSAGEBOX : MSGF_DIALOGBOX,
                        reinterpret_cast<LPARAM>(dlg));
        }
        if ((d = FindDialogData(dlg)) == nullptr || d->ended) {
            continue;
        }
        if (PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE)) {
            continue;
        }
        if (box && MessageBoxIdle(dlg)) {
            continue;  // answered from WM_ENTERIDLE
        }
        if (platform::display::IsHeadless() && !platform::input::Pending()) {
            AnswerForNobody(dlg, *d, ++idleRounds);
            continue;
        }
        WaitMessage();
    }
    d = FindDialogData(dlg);
    if (d && d->ownerDisabled) {
        d->ownerDisabled = false;
        if (IsWindow(owner)) {
            EnableWindow(owner, TRUE);
        }
    }
    if (IsWindow(dlg)) {
        DestroyWindow(dlg);
    }
    return result;
}

}  // namespace platform::dialog

using namespace platform::dialog;

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogData* d = FindDialogData(dialog);
    if (!d) {
        return FALSE;
    }
    d->ended = true;
    d->result = result;
    if (d->modal) {
        // The owner comes back first, so that it is the window activated when the dialog
        // disappears.
        HWND owner = d->owner;
        if (d->ownerDisabled) {
            d->ownerDisabled = false;
            if (IsWindow(owner)) {
                EnableWindow(owner, TRUE);
            }
        }
        if (IsWindow(dialog)) {
            ShowWindow(dialog, SW_HIDE);
        }
    }
    return TRUE;
}
