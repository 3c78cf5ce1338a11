// The toolbox's exported operations: each checks that the toolbox is started and that the
// handles it is given are live, then works on the records.
#include <algorithm>
#include <cmath>
#include <memory>

#include "movietoolbox/movies.h"
#include "picture_dib.h"
#include "toolbox_state.h"

using movietoolbox::State;

namespace {

// The Live helpers fold two checks into one null result: a toolbox that is not ready and a handle
// its set does not hold look the same to the caller. Functions that must answer
// mtErrNotInitialized therefore test Ready() themselves before they look a handle up.
MTFileRecord* LiveFile(MTFile file) {
    return State().Ready() ? State().files.Find(file) : nullptr;
}
MTMovieRecord* LiveMovie(MTMovie movie) {
    return State().Ready() ? State().movies.Find(movie) : nullptr;
}
MTControllerRecord* LiveController(MTController controller) {
    return State().Ready() ? State().controllers.Find(controller) : nullptr;
}

}  // namespace

extern "C" {

MTErr mtInitialize(void) {
    State().initialized = true;
    return mtNoErr;
}

MTErr mtEnterMovies(void) {
    if (!State().initialized) {
        return mtErrNotInitialized;
    }
    State().entered = true;
    return mtNoErr;
}

// Leaves initialized set, so mtEnterMovies alone starts the toolbox again. Handles given out
// before this call are stale after it.
void mtExitMovies(void) {
    State().ReleaseAll();
    State().entered = false;
}

void mtTerminate(void) {
    mtExitMovies();
    State().initialized = false;
}

MTErr mtOpenMovieFile(const char* path, MTFile* file, int permission) {
    // The out parameter is cleared before the checks, so each failing return with a non-null file
    // leaves a null handle in it.
    if (file) {
        *file = nullptr;
    }
    if (!State().Ready()) {
        return mtErrNotInitialized;
    }
    if (!path || !file || permission != mtReadPermission) {
        return mtErrBadArgument;
    }
    auto record = std::make_unique<MTFileRecord>();
    record->path = path;
    // Opening decodes the first frame, so a file that is no movie fails here, before a handle
    // exists. The record is still owned by the local pointer and is freed on the early return.
    MTErr err = movietoolbox::MovieSource::Open(record->path, record->source);
    if (err != mtNoErr) {
        return err;
    }
    *file = State().files.Add(std::move(record));
    return mtNoErr;
}

MTErr mtNewMovieFromFile(MTMovie* movie, MTFile file) {
    if (movie) {
        *movie = nullptr;
    }
    if (!State().Ready()) {
        return mtErrNotInitialized;
    }
    MTFileRecord* f = LiveFile(file);
    if (!f || !movie) {
        return mtErrBadArgument;
    }
    auto record = std::make_unique<MTMovieRecord>();
    // The first movie takes the source that mtOpenMovieFile opened, which leaves f->source null. A
    // later movie from the same file handle opens the path again and can fail if the file has gone
    // since. No two movies share a source.
    if (f->source) {
        record->source = std::move(f->source);
    } else {
        MTErr err = movietoolbox::MovieSource::Open(f->path, record->source);
        if (err != mtNoErr) {
            return err;
        }
    }
    *movie = State().movies.Add(std::move(record));
    return mtNoErr;
}

void mtCloseMovieFile(MTFile file) {
    // Movies already made own their sources, so closing the file does not disturb them.
    if (LiveFile(file)) {
        State().files.Remove(file);
    }
}

BOOL mtGetMovieBox(MTMovie movie, RECT* box) {
    if (!box) {
        return FALSE;
    }
    *box = RECT{0, 0, 0, 0};
    MTMovieRecord* m = LiveMovie(movie);
    if (!m) {
        return FALSE;
    }
    *box = RECT{0, 0, m->source->Width(), m->source->Height()};
    return TRUE;
}

double mtGetMoviePreferredRate(MTMovie movie) {
    MTMovieRecord* m = LiveMovie(movie);
    return m ? m->PreferredRate() : 0.0;
}

void mtSetMovieActive(MTMovie movie, BOOL active) {
    if (MTMovieRecord* m = LiveMovie(movie)) {
        m->active = active != FALSE;
    }
}

long mtGetMovieDuration(MTMovie movie) {
    MTMovieRecord* m = LiveMovie(movie);
    return m ? m->Duration() : -1;
}

long mtGetMovieTime(MTMovie movie) {
    MTMovieRecord* m = LiveMovie(movie);
    // The time is kept as fractional milliseconds and rounded down, so 39.9 reads as 39. A stale
    // handle gives -1, which cannot be mistaken for the start of the movie.
    return m ? long(std::floor(m->time)) : -1;
}

MTController mtNewMovieController(MTMovie movie, const RECT* rect, long flags, HWND parent) {
    MTMovieRecord* m = LiveMovie(movie);
    // A movie that already has a controller is refused. A rectangle with no width or height
    // passes; only one with its edges swapped is turned away.
    if (!m || !rect || m->controller || !IsWindow(parent) || rect->right < rect->left ||
        rect->bottom < rect->top) {
        return nullptr;
    }
    return State().controllers.Add(std::make_unique<MTControllerRecord>(m, *rect, flags, parent));
}

MTErr mtControllerAction(MTController controller, short action, const void* parameter) {
    if (!State().Ready()) {
        return mtErrNotInitialized;
    }
    MTControllerRecord* c = LiveController(controller);
    if (!c) {
        return mtErrBadArgument;
    }
    // The action decides what parameter points to: a double holding the rate for mtActionPlay, a
    // RECT for mtActionSetGrowBoxBounds. Nothing here can check the type, so the caller must match
    // them.
    switch (action) {
        case mtActionPlay:
            if (!parameter) {
                return mtErrBadArgument;
            }
            c->Play(*static_cast<const double*>(parameter));
            return mtNoErr;
        case mtActionSetGrowBoxBounds:
            if (!parameter) {
                return mtErrBadArgument;
            }
            c->SetGrowBoxBounds(*static_cast<const RECT*>(parameter));
            return mtNoErr;
        default:
            return mtErrBadAction;
    }
}

MTErr mtGetControllerBounds(MTController controller, RECT* bounds) {
    if (bounds) {
        *bounds = RECT{0, 0, 0, 0};
    }
    if (!State().Ready()) {
        return mtErrNotInitialized;
    }
    MTControllerRecord* c = LiveController(controller);
    if (!c || !bounds) {
        return mtErrBadArgument;
    }
    *bounds = c->Bounds();
    return mtNoErr;
}

long mtIsPlayerMessage(MTController controller, HWND hwnd, UINT message, WPARAM wParam,
                       LPARAM lParam) {
    MTControllerRecord* c = LiveController(controller);
    // Zero tells the window procedure to handle the message itself. A stale controller also gives
    // zero, so a window may go on offering messages after its controller is disposed of.
    return c ? c->HandleMessage(hwnd, message, wParam, lParam) : 0;
}

double mtGetControllerRate(MTController controller) {
    MTControllerRecord* c = LiveController(controller);
    return c ? c->Rate() : 0.0;
}

MTPicture mtGetMoviePosterPicture(MTMovie movie) {
    MTMovieRecord* m = LiveMovie(movie);
    if (!m) {
        return nullptr;
    }
    // The poster is the frame at time 0 wherever the movie now stands, and m->time is not changed.
    const auto* pixels = m->source->FrameAt(0);
    if (!pixels) {
        return nullptr;
    }
    auto picture = std::make_unique<MTPictureRecord>();
    picture->width = m->source->Width();
    picture->height = m->source->Height();
    // FrameAt lends a pointer to pixels it does not hand over; copying them lets the picture
    // outlive the movie.
    picture->pixels = *pixels;
    return State().pictures.Add(std::move(picture));
}

MTMemory mtPictureToDIB(MTPicture picture) {
    MTPictureRecord* p = State().Ready() ? State().pictures.Find(picture) : nullptr;
    if (!p) {
        return nullptr;
    }
    // The packed bytes are a record of their own. The picture stays live, so the caller has two
    // things to release: this with mtFreeMemory and the picture with mtDisposePicture.
    auto memory = std::make_unique<MTMemoryRecord>();
    memory->bytes = movietoolbox::PackDib24(*p);
    return State().memories.Add(std::move(memory));
}

void mtDisposePicture(MTPicture picture) {
    State().pictures.Remove(picture);
}

const void* mtLockMemory(MTMemory memory) {
    MTMemoryRecord* m = State().memories.Find(memory);
    // The pointer leads into the record's own bytes and holds until mtFreeMemory or mtExitMovies
    // destroys that record.
    return m ? m->bytes.data() : nullptr;
}

size_t mtMemorySize(MTMemory memory) {
    MTMemoryRecord* m = State().memories.Find(memory);
    return m ? m->bytes.size() : 0;
}

void mtFreeMemory(MTMemory memory) {
    State().memories.Remove(memory);
}

void mtDisposeMovieController(MTController controller) {
    State().controllers.Remove(controller);
}

void mtDisposeMovie(MTMovie movie) {
    MTMovieRecord* m = State().movies.Find(movie);
    if (!m) {
        return;
    }
    // The controller was built with a pointer to this movie's record, so it must go while the
    // record still exists.
    if (m->controller) {
        State().controllers.Remove(m->controller);
    }
    State().movies.Remove(movie);
}

}  // extern "C"
