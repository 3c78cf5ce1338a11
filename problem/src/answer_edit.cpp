/*
 * Turns Enter in the answer box into the click message the check button would send to their
 * parent, and leaves other keys to the base edit control.
 */
#include "answer_edit.h"

DEFINE_RESPONSE_TABLE1(TAnswerEdit, TEdit)
    EV_WM_KEYDOWN
END_RESPONSE_TABLE;

namespace {
constexpr uint kAnswerLimit = 64;
}

TAnswerEdit::TAnswerEdit(TWindow* parent, int id, int checkId, int x, int y, int w, int h)
    : TEdit(parent, id, "", x, y, w, h, kAnswerLimit), CheckId(checkId) {}

void TAnswerEdit::EvKeyDown(uint key, uint repeatCount, uint flags) {
    if (key == VK_RETURN) {
        if (HWND parent = GetParentH()) {
            ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(CheckId, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(parent, CheckId)));
        }
        // Enter ends here even without a parent, so the base class never handles it.
        return;
    }
    TEdit::EvKeyDown(key, repeatCount, flags);
}
