// Loading the movie toolbox and binding its operations by name.
#include "movie_toolbox.h"

#include <cstdint>
#include <string>

#include "hostlink/environment.h"
#include "platform/paths.h"
#include "win/windows.h"

namespace {

// Loads the movie library at run time and forwards calls to it through function pointers.
// StartMovieToolbox fills a local table and copies it to the shared Bound only when every step has
// succeeded, so Bound is either complete or all null. Each wrapper in MovieToolbox tests its own
// pointer and, when that is null, returns an error, null, false, zero or -1, or does nothing.
// EndMovieToolbox empties Bound again, after which the toolbox can be started anew.
struct TBoundToolbox {
    HINSTANCE library = nullptr;
    decltype(&mtInitialize) initialize = nullptr;
    decltype(&mtEnterMovies) enterMovies = nullptr;
    decltype(&mtExitMovies) exitMovies = nullptr;
    decltype(&mtTerminate) terminate = nullptr;
    decltype(&mtOpenMovieFile) openMovieFile = nullptr;
    decltype(&mtNewMovieFromFile) newMovieFromFile = nullptr;
    decltype(&mtCloseMovieFile) closeMovieFile = nullptr;
    decltype(&mtGetMovieBox) getMovieBox = nullptr;
    decltype(&mtNewMovieController) newMovieController = nullptr;
    decltype(&mtControllerAction) controllerAction = nullptr;
    decltype(&mtGetControllerBounds) getControllerBounds = nullptr;
    decltype(&mtSetMovieActive) setMovieActive = nullptr;
    decltype(&mtIsPlayerMessage) isPlayerMessage = nullptr;
    decltype(&mtGetMoviePreferredRate) getMoviePreferredRate = nullptr;
    decltype(&mtGetMoviePosterPicture) getMoviePosterPicture = nullptr;
    decltype(&mtPictureToDIB) pictureToDIB = nullptr;
    decltype(&mtDisposePicture) disposePicture = nullptr;
    decltype(&mtLockMemory) lockMemory = nullptr;
    decltype(&mtMemorySize) memorySize = nullptr;
    decltype(&mtFreeMemory) freeMemory = nullptr;
    decltype(&mtDisposeMovieController) disposeMovieController = nullptr;
    decltype(&mtDisposeMovie) disposeMovie = nullptr;
    decltype(&mtGetControllerRate) getControllerRate = nullptr;
    decltype(&mtGetMovieTime) getMovieTime = nullptr;
    decltype(&mtGetMovieDuration) getMovieDuration = nullptr;
};

// Set only while the toolbox is started; every operation is null otherwise.
TBoundToolbox Bound;

// F is deduced from the field, so the pointer takes its type from the declaration in movies.h. The
// cast cannot compare the two, so the name has to be that of the function the field was declared
// from.
template <class F>
bool Bind(HINSTANCE library, const char* name, F& function) {
    function = reinterpret_cast<F>(::GetProcAddress(library, name));
    return function != nullptr;
}

// Binding goes on after a missing name, but a single one makes the whole result false. A new
// operation needs a field, a line here and a wrapper below.
bool BindAll(HINSTANCE library, TBoundToolbox& t) {
    bool ok = true;
    ok &= Bind(library, "mtInitialize", t.initialize);
    ok &= Bind(library, "mtEnterMovies", t.enterMovies);
    ok &= Bind(library, "mtExitMovies", t.exitMovies);
    ok &= Bind(library, "mtTerminate", t.terminate);
    ok &= Bind(library, "mtOpenMovieFile", t.openMovieFile);
    ok &= Bind(library, "mtNewMovieFromFile", t.newMovieFromFile);
    ok &= Bind(library, "mtCloseMovieFile", t.closeMovieFile);
    ok &= Bind(library, "mtGetMovieBox", t.getMovieBox);
    ok &= Bind(library, "mtNewMovieController", t.newMovieController);
    ok &= Bind(library, "mtControllerAction", t.controllerAction);
    ok &= Bind(library, "mtGetControllerBounds", t.getControllerBounds);
    ok &= Bind(library, "mtSetMovieActive", t.setMovieActive);
    ok &= Bind(library, "mtIsPlayerMessage", t.isPlayerMessage);
    ok &= Bind(library, "mtGetMoviePreferredRate", t.getMoviePreferredRate);
    ok &= Bind(library, "mtGetMoviePosterPicture", t.getMoviePosterPicture);
    ok &= Bind(library, "mtPictureToDIB", t.pictureToDIB);
    ok &= Bind(library, "mtDisposePicture", t.disposePicture);
    ok &= Bind(library, "mtLockMemory", t.lockMemory);
    ok &= Bind(library, "mtMemorySize", t.memorySize);
    ok &= Bind(library, "mtFreeMemory", t.freeMemory);
    ok &= Bind(library, "mtDisposeMovieController", t.disposeMovieController);
    ok &= Bind(library, "mtDisposeMovie", t.disposeMovie);
    ok &= Bind(library, "mtGetControllerRate", t.getControllerRate);
    ok &= Bind(library, "mtGetMovieTime", t.getMovieTime);
    ok &= Bind(library, "mtGetMovieDuration", t.getMovieDuration);
    return ok;
}

// The start directory, or the program's own directory before the environment is built.
std::string ToolboxDirectory() {
    if (!TEnvironment::startPath.empty()) {
        return TEnvironment::startPath;
    }
    char program[1024];
    const int n = ::GetModuleFileName(nullptr, program, sizeof program);
    std::string path(program, std::size_t(n > 0 ? n : 0));
    const std::size_t slash = path.find_last_of("/\\");
    // The slash is kept: /opt/lab/prog gives /opt/lab/. A path without one, such as the empty path
    // after a failed lookup, gives an empty directory, and StartMovieToolbox then gives up.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool StartMovieToolbox() {
    // A repeated start succeeds without doing anything. Starts are not counted, so one
    // EndMovieToolbox ends the toolbox for all callers.
    if (Bound.library) {
        return true;
    }
    const std::string dir = ToolboxDirectory();
    // Stopping here keeps the library from being looked up without a directory.
    if (dir.empty()) {
        return false;
    }
    HINSTANCE library = ::LoadLibrary(platform::JoinPath(dir, kMovieToolboxLibrary).c_str());
    // Values below 32 are error codes in the 16-bit Windows convention, so a test for null alone
    // would take the others for handles.
    if (reinterpret_cast<std::uintptr_t>(library) < 32) {
        return false;
    }
    TBoundToolbox t;
    t.library = library;
    // The order of the two tests matters: initialize is called only when BindAll has found every
    // operation, so the pointer cannot be null here.
    if (!BindAll(library, t) || t.initialize() != mtNoErr) {
        ::FreeLibrary(library);
        return false;
    }
    // The toolbox is initialised by now, so a failure has to be undone with terminate before the
    // library is unloaded. exitMovies is left out because movies were not entered.
    if (t.enterMovies() != mtNoErr) {
        t.terminate();
        ::FreeLibrary(library);
        return false;
    }
    Bound = t;
    return true;
}

void EndMovieToolbox() {
    if (!Bound.library) {
        return;
    }
    // The copy keeps the shutdown operations callable after Bound is emptied. Emptying it first
    // means that a wrapper reached during the shutdown reports failure instead of calling into a
    // toolbox that is closing.
    TBoundToolbox t = Bound;
    Bound = TBoundToolbox{};
    // Shutdown reverses the start: movies are left before the toolbox is terminated.
    t.exitMovies();
    t.terminate();
    // The library stays loaded: the decoding libraries it brings do not release what they set
    // up when unloaded, so a later start reuses it instead.
}

bool MovieToolboxStarted() {
    return Bound.library != nullptr;
}

namespace MovieToolbox {

MTErr OpenMovieFile(const char* path, MTFile* file) {
    // The handle is cleared first, so the caller finds null and not an old value when the toolbox
    // is not started.
    if (file) {
        *file = nullptr;
    }
    return Bound.openMovieFile ? Bound.openMovieFile(path, file, mtReadPermission)
                               : MTErr(mtErrNotInitialized);
}

// The movie does not need its file kept open: TQTPoster closes the file right after this call and
// goes on using the movie.
MTErr NewMovieFromFile(MTMovie* movie, MTFile file) {
    if (movie) {
        *movie = nullptr;
    }
    return Bound.newMovieFromFile ? Bound.newMovieFromFile(movie, file)
                                  : MTErr(mtErrNotInitialized);
}

void CloseMovieFile(MTFile file) {
    if (Bound.closeMovieFile) {
        Bound.closeMovieFile(file);
    }
}

bool GetMovieBox(MTMovie movie, RECT* box) {
    if (box) {
        *box = RECT{0, 0, 0, 0};
    }
    // Without the toolbox the answer is false and the box stays empty from the reset above.
    return Bound.getMovieBox && Bound.getMovieBox(movie, box);
}

MTController NewMovieController(MTMovie movie, const RECT* rect, long flags, HWND parent) {
    return Bound.newMovieController ? Bound.newMovieController(movie, rect, flags, parent)
                                    : nullptr;
}

// What parameter points to depends on the action; for mtActionPlay, TQTClientWindow passes the
// address of a double holding the rate.
MTErr ControllerAction(MTController controller, short action, const void* parameter) {
    return Bound.controllerAction ? Bound.controllerAction(controller, action, parameter)
                                  : MTErr(mtErrNotInitialized);
}

MTErr GetControllerBounds(MTController controller, RECT* bounds) {
    if (bounds) {
        *bounds = RECT{0, 0, 0, 0};
    }
    return Bound.getControllerBounds ? Bound.getControllerBounds(controller, bounds)
                                     : MTErr(mtErrNotInitialized);
}

void SetMovieActive(MTMovie movie, bool active) {
    if (Bound.setMovieActive) {
        Bound.setMovieActive(movie, active ? TRUE : FALSE);
    }
}

long IsPlayerMessage(MTController controller, HWND hwnd, UINT message, WPARAM wParam,
                     LPARAM lParam) {
    return Bound.isPlayerMessage ? Bound.isPlayerMessage(controller, hwnd, message, wParam, lParam)
                                 : 0;
}

double GetMoviePreferredRate(MTMovie movie) {
    return Bound.getMoviePreferredRate ? Bound.getMoviePreferredRate(movie) : 0.0;
}

MTPicture GetMoviePosterPicture(MTMovie movie) {
    return Bound.getMoviePosterPicture ? Bound.getMoviePosterPicture(movie) : nullptr;
}

// The result is a separate object from the picture: TQTPoster releases it with FreeMemory and the
// picture with DisposePicture.
MTMemory PictureToDIB(MTPicture picture) {
    return Bound.pictureToDIB ? Bound.pictureToDIB(picture) : nullptr;
}

void DisposePicture(MTPicture picture) {
    // Only the operation is tested; the handle is passed on as given, including the null from
    // TQTPoster when there was no poster picture.
    if (Bound.disposePicture) {
        Bound.disposePicture(picture);
    }
}

// TQTPoster copies the bytes behind this pointer before it calls FreeMemory.
const void* LockMemory(MTMemory memory) {
    return Bound.lockMemory ? Bound.lockMemory(memory) : nullptr;
}

size_t MemorySize(MTMemory memory) {
    return Bound.memorySize ? Bound.memorySize(memory) : 0;
}

void FreeMemory(MTMemory memory) {
    if (Bound.freeMemory) {
        Bound.freeMemory(memory);
    }
}

void DisposeMovieController(MTController controller) {
    if (Bound.disposeMovieController) {
        Bound.disposeMovieController(controller);
    }
}

void DisposeMovie(MTMovie movie) {
    if (Bound.disposeMovie) {
        Bound.disposeMovie(movie);
    }
}

double GetControllerRate(MTController controller) {
    return Bound.getControllerRate ? Bound.getControllerRate(controller) : 0.0;
}

long GetMovieTime(MTMovie movie) {
    // The fallback is -1 because 0 is an ordinary time, the start of a movie.
    return Bound.getMovieTime ? Bound.getMovieTime(movie) : -1;
}

long GetMovieDuration(MTMovie movie) {
    return Bound.getMovieDuration ? Bound.getMovieDuration(movie) : -1;
}

}  // namespace MovieToolbox
