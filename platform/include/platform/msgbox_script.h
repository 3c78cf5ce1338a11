// Scripted answers for message boxes, so that tests and tools run boxes without a user.
//
// Every message box is recorded. While answers are queued, each box that appears takes the
// next one as soon as its modal loop is idle, as if the user had pressed that button. An answer
// that is not one of the box's buttons is refused: the box then answers with its default
// button and the record says so. Without queued answers a box on the headless screen also
// answers with its default button once nothing else is left to do.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "win/windows.h"

namespace platform::msgbox {

struct ShownBox {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = 0;
    int answer = 0;              // what MessageBox returned
    bool scripted = false;       // a queued answer was taken
    bool refusedAnswer = false;  // the queued answer was not a button of the box
};

// Appends answers for the next boxes (IDOK, IDCANCEL, IDYES, IDNO, ...).
void QueueAnswers(const std::vector<int>& answers);
void QueueAnswer(int answer);
std::size_t PendingAnswers();
// Boxes shown since the last ClearShown, oldest first.
const std::vector<ShownBox>& ShownBoxes();
void ClearShown();
// Drops queued answers and the record.
void Reset();

}  // namespace platform::msgbox
