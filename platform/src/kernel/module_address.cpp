/*
 * Turns an address into its module's handle through the file name dladdr reports for it.
 */
#include "platform/module_address.h"

#include <dlfcn.h>

namespace platform {

HINSTANCE ModuleOfAddress(const void* address) {
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname) {
        return nullptr;
    }
    return GetModuleHandle(info.dli_fname);
}

}  // namespace platform
