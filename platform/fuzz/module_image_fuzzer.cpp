// Feeds arbitrary bytes, as a module file, to the check LoadLibrary makes before the loader maps
// a module: any input is accepted or refused, never a crash or a read past the file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "kernel/module_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        char tmpl[] = "/tmp/lab_module_image_fuzz_XXXXXX";
        if (!::mkdtemp(tmpl)) {
            std::abort();
        }
        return std::string(tmpl) + "/FUZZ.SIM";
    }();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::abort();
    }
    if (size) {
        std::fwrite(data, 1, size, f);
    }
    std::fclose(f);
    platform::kernel::IsLoadableImage(path);
    return 0;
}
