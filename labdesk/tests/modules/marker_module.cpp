// MARKER.SIM: a library that, once loaded into a process, writes the file named in
// LAB_MARKER_FILE. The end-to-end tests leave it where labdesk must never load modules from.
#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void WriteMarker() {
    const char* path = std::getenv("LAB_MARKER_FILE");
    if (!path || !*path) {
        return;
    }
    if (std::FILE* f = std::fopen(path, "a")) {
        std::fputs("loaded\n", f);
        std::fclose(f);
    }
}

}  // namespace
