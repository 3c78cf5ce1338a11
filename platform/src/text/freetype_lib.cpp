// The FreeType library, made on first use and kept for the life of the process.
#include "text/freetype_lib.h"

namespace platform::text {

namespace {
struct LibraryHolder {
    FT_Library lib = nullptr;
    LibraryHolder() {
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
    }
    ~LibraryHolder() {
        if (lib)
            FT_Done_FreeType(lib);
    }
};
}  // namespace

FT_Library Library() {
    static LibraryHolder holder;
    return holder.lib;
}

}  // namespace platform::text
