// The message box side of the scripted answers.
#pragma once

#include "platform/msgbox_script.h"

namespace platform::msgbox {

// The next queued answer, if any.
bool TakeAnswer(int& answer);
void Record(const ShownBox& box);

}  // namespace platform::msgbox
