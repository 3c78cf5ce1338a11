// Opening a movie through the decoder library. The library is loaded from beside the toolbox
// when a movie is opened, and unloaded again a while after the last movie source is gone: the
// posters that the navigator takes at start-up would otherwise keep FFmpeg's libraries mapped for
// the whole run.
#include "movie_source.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "win/windows.h"

namespace movietoolbox {

namespace {

// How long the library stays loaded after its last source is gone, so that movies opened one
// after another (the posters at start-up) load it once.
constexpr UINT kUnloadDelayMs = 5000;
// Libraries that the decoder brings and that lose memory when unloaded (their start-up
// allocations are freed only at exit): they stay once loaded.
constexpr const char* kKeptLibraries[] = {"libgomp.so.1"};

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

// The decoder library and the sources opened through it (all on the GUI thread).
class DecoderLibrary {
  public:
    // The decoder's entry (loading the library), or null when it cannot be loaded (said once).
    OpenMovieSourceFn Acquire() {
        CancelUnload();
        if (!handle_ && !failed_) {
            Load();
        }
        if (open_) {
            ++live_;
        }
        return open_;
    }

    void Release() {
        if (live_ > 0 && --live_ == 0) {
            unloadTimer_ = ::SetTimer(nullptr, 0, kUnloadDelayMs, &DecoderLibrary::UnloadDue);
            if (!unloadTimer_) {
                Unload();
            }
        }
    }

  private:
    void Load() {
        const std::string path = ToolboxDirectory() + kMovieDecoderLibrary;
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* symbol = handle_ ? dlsym(handle_, kOpenMovieSourceEntry) : nullptr;
        if (!symbol) {
            const char* why = dlerror();
            std::fprintf(stderr, "movietoolbox: no movie decoder (%s): %s\n", path.c_str(),
                         why ? why : "no entry");
            if (handle_) {
                dlclose(handle_);
                handle_ = nullptr;
            }
            failed_ = true;
            return;
        }
        for (const char* kept : kKeptLibraries) {
            dlopen(kept, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        open_ = reinterpret_cast<OpenMovieSourceFn>(symbol);
    }

    void Unload() {
        if (handle_ && live_ == 0) {
            open_ = nullptr;
            dlclose(handle_);
            handle_ = nullptr;
        }
    }

    void CancelUnload() {
        if (unloadTimer_) {
            ::KillTimer(nullptr, unloadTimer_);
            unloadTimer_ = 0;
        }
    }

    static void CALLBACK UnloadDue(HWND, UINT, UINT_PTR, DWORD);

    void* handle_ = nullptr;
    OpenMovieSourceFn open_ = nullptr;
    bool failed_ = false;
    int live_ = 0;
    UINT_PTR unloadTimer_ = 0;
};

DecoderLibrary& Library() {
    static DecoderLibrary library;
    return library;
}

void CALLBACK DecoderLibrary::UnloadDue(HWND, UINT, UINT_PTR, DWORD) {
    Library().CancelUnload();
    Library().Unload();
}

// A source of the decoder library, holding the library while it lives.
class LoadedSource final : public MovieSource {
  public:
    explicit LoadedSource(std::unique_ptr<MovieSource> inner) : inner_(std::move(inner)) {
        width_ = inner_->Width();
        height_ = inner_->Height();
        duration_ = inner_->Duration();
        frameDuration_ = inner_->FrameDuration();
    }
    ~LoadedSource() override {
        inner_.reset();
        Library().Release();
    }

    const std::vector<std::uint32_t>* FrameAt(long t, long* start) override {
        return inner_->FrameAt(t, start);
    }

  private:
    std::unique_ptr<MovieSource> inner_;
};

}  // namespace

MTErr MovieSource::Open(const std::string& path, std::unique_ptr<MovieSource>& source) {
    source.reset();
    OpenMovieSourceFn open = Library().Acquire();
    if (!open) {
        return mtErrNotAMovie;
    }
    std::unique_ptr<MovieSource> opened;
    const MTErr err = open(path, opened);
    if (err != mtNoErr || !opened) {
        Library().Release();
        return err != mtNoErr ? err : MTErr(mtErrNotAMovie);
    }
    source = std::make_unique<LoadedSource>(std::move(opened));
    return mtNoErr;
}

}  // namespace movietoolbox
