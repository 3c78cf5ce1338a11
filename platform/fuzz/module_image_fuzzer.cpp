// Feeds arbitrary bytes, as a module file, to the check LoadLibrary makes before the loader maps
// a module: any input is accepted or refused, never a crash or a read past the file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "kernel/module_image.h"
#include "lab_testing/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lab_testing::TempDir dir("lab_module_image_fuzz");
    static const std::string path = dir.Path("FUZZ.SIM").string();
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
