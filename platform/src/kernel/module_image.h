// The check a module file passes before the dynamic loader maps it.
#pragma once

#include <string>

namespace platform::kernel {

// True when the file is a shared object of this machine's kind whose program headers and
// every segment they describe lie inside the file. The loader maps segments without looking at
// the file's size, so a cut file would fault on the first page past its end.
bool IsLoadableImage(const std::string& path);

}  // namespace platform::kernel
