// Response table lookups, registered messages and the control colour types.
#include <cctype>
#include <map>
#include <mutex>
#include <string>

#include "owl/eventhan.h"
#include "owl/wndresp.h"

bool TEventHandler::Find(TEventInfo&) {
    return false;
}

LRESULT TEventHandler::Dispatch(TEventInfo& info, WPARAM wParam, LPARAM lParam) {
    if (!info.Invoke) {
        return 0;
    }
    return info.Invoke(info.Object, info.Entry, wParam, lParam);
}

namespace platform::owl {

UINT RegisteredMessage(const char* name) {
    // Numbers from the top of the registered range, apart from the class atoms that start at
    // its bottom.
    static std::mutex mutex;
    static std::map<std::string, UINT> numbers;
    std::string key;
    for (const char* p = name ? name : ""; *p; ++p) {
        key += char(std::tolower(static_cast<unsigned char>(*p)));
    }
    std::lock_guard lock(mutex);
    auto it = numbers.find(key);
    if (it != numbers.end()) {
        return it->second;
    }
    UINT n = 0xFFFF - UINT(numbers.size());
    numbers.emplace(key, n);
    return n;
}

namespace crack {

uint CtlColorType(HWND hwnd) {
    char name[64] = {};
    if (!hwnd || ::GetClassName(hwnd, name, sizeof name) <= 0) {
        return CTLCOLOR_DLG;
    }
    std::string n;
    for (char* p = name; *p; ++p) {
        n += char(std::toupper(static_cast<unsigned char>(*p)));
    }
    if (n == "BUTTON" || n == "BORCHECK" || n == "BORRADIO")
        return CTLCOLOR_BTN;
    if (n == "EDIT")
        return CTLCOLOR_EDIT;
    if (n == "LISTBOX" || n == "COMBOLBOX")
        return CTLCOLOR_LISTBOX;
    if (n == "SCROLLBAR")
        return CTLCOLOR_SCROLLBAR;
    if (n == "STATIC" || n == "BORSTATIC" || n == "BORSHADE")
        return CTLCOLOR_STATIC;
    return CTLCOLOR_DLG;
}

}  // namespace crack
}  // namespace platform::owl
