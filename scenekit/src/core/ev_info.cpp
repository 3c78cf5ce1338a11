/*
 * Supplies the event info without a payload and the message shown when a response function gets a
 * payload of the wrong type.
 */
#include "scenekit/ev_info.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win/windows.h"

TEvInfoBase TEvInfoBase::defaultEvInfo;

TEvInfoBase::~TEvInfoBase() = default;

const std::type_info& TEvInfoBase::PayloadType() const {
    return typeid(void);
}

namespace scenekit::detail {

void ReportWrongEvInfo(const char* file, int line) {
    const std::string text = std::string("Response function gets wrong event info in ") +
                             (file ? file : "") + " " + std::to_string(line) + "\nTerminate ?";
    if (::MessageBox(nullptr, text.c_str(), nullptr, MB_YESNO) == IDYES) {
        // _Exit() runs no destructors or exit handlers, so open streams are flushed first; any
        // answer but Yes returns to the caller.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace scenekit::detail
