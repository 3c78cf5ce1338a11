#include "own_module.h"

#include <dlfcn.h>

#include "hostlink/cursors.h"
#include "owl/module.h"

namespace hostlink {

namespace {

// The instance of the library that holds this function.
HINSTANCE OwnInstance() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnInstance), &info) && info.dli_fname) {
        return GetModuleHandle(info.dli_fname);
    }
    return nullptr;
}

}  // namespace

TModule& OwnModule() {
    static TModule module("hostlink", OwnInstance());
    return module;
}

}  // namespace hostlink

TModule* GetCursorsModule() {
    return &hostlink::OwnModule();
}
