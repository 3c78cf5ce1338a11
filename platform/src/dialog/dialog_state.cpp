// The dialog records, one per dialog window.
#include "dialog/dialog_state.h"

#include <memory>
#include <unordered_map>

namespace platform::dialog {
namespace {

std::unordered_map<HWND, std::unique_ptr<DialogData>>& Records() {
    static std::unordered_map<HWND, std::unique_ptr<DialogData>> map;
    return map;
}

}  // namespace

DialogData* FindDialogData(HWND dialog) {
    auto it = Records().find(dialog);
    if (it == Records().end()) {
        return nullptr;
    }
    if (!IsWindow(dialog)) {
        Records().erase(it);  // a stale record of a handle that is gone
        return nullptr;
    }
    return it->second.get();
}

DialogData& MakeDialogData(HWND dialog) {
    auto& p = Records()[dialog];
    if (!p) {
        p = std::make_unique<DialogData>();
    }
    return *p;
}

void DropDialogData(HWND dialog) {
    Records().erase(dialog);
}

}  // namespace platform::dialog
