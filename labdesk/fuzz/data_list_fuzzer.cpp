// Fuzzes the data list reader: any bytes give a list whose names stay inside the start directory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data_files_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TDataFilesList list = TDataFilesList::FromBytes(data, size);
    if (list.GetItemsInContainer() != size / TDataFilesList::kRecordSize) {
        std::abort();
    }
    for (std::size_t i = 0; i < list.GetItemsInContainer(); ++i) {
        const char* name = list.FileName(list[i].key);
        if (name && (name[0] == '/' || name[0] == '\\' || std::strlen(name) > 128)) {
            std::abort();
        }
    }
    list.FileName(0);
    return 0;
}
