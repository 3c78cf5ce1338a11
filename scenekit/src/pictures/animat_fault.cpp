#include "animat_fault.h"

#include <cstdio>
#include <cstdlib>

#include "scenekit/rgn.h"
#include "win/windows.h"

namespace scenekit::detail {

void AnimationFault(const TRgn& rgn, const std::string& text, unsigned icon) {
    std::fprintf(stderr, "EXCEPTION: %s\n", text.c_str());
    rgn.MessageBox(text.c_str(), "EXCEPTION", MB_OK | icon);
    std::fflush(nullptr);
    std::abort();
}

TModule* PictureModule(const TRgn& rgn, TModule* module) {
    return module ? module : rgn.GetModule();
}

}  // namespace scenekit::detail
