// Fuzzes the block reader of data files: the first four bytes choose the block id, the rest is
// the file. A block that comes back is never larger than the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data_files_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    std::int32_t id;
    std::memcpy(&id, data, sizeof id);
    const auto block = TDataFilesList::ParseBlock(data + 4, size - 4, id);
    if (block && block->size() > size - 4) {
        std::abort();
    }
    return 0;
}
