// Opening a movie through the decoder library, loaded from beside the toolbox on first use.
#include "movie_source.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace movietoolbox {

namespace {

// The toolbox's own directory, with its trailing '/'.
std::string ToolboxDirectory() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&MovieSource::Open), &info) || !info.dli_fname) {
        return {};
    }
    std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The decoder's entry, or null when the library cannot be loaded (said once). The library stays
// loaded until the process ends.
OpenMovieSourceFn DecoderEntry() {
    static OpenMovieSourceFn entry = [] {
        const std::string path = ToolboxDirectory() + kMovieDecoderLibrary;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* symbol = library ? dlsym(library, kOpenMovieSourceEntry) : nullptr;
        if (!symbol) {
            const char* why = dlerror();
            std::fprintf(stderr, "movietoolbox: no movie decoder (%s): %s\n", path.c_str(),
                         why ? why : "no entry");
            return OpenMovieSourceFn(nullptr);
        }
        return reinterpret_cast<OpenMovieSourceFn>(symbol);
    }();
    return entry;
}

}  // namespace

MTErr MovieSource::Open(const std::string& path, std::unique_ptr<MovieSource>& source) {
    source.reset();
    OpenMovieSourceFn open = DecoderEntry();
    return open ? open(path, source) : MTErr(mtErrNotAMovie);
}

}  // namespace movietoolbox
