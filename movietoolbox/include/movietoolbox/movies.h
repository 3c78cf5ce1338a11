// The movie toolbox: movies read from files, shown in a window under a controller strip of
// their own (a play/pause button and a position bar), poster frames as device-independent
// bitmaps. The library is loaded by name and its operations are plain C symbols.
//
// Every operation fails (an error code, a null handle or nothing done) before mtInitialize and
// mtEnterMovies have succeeded and after mtExitMovies, and for null or foreign handles.
#pragma once

#include <stddef.h>

#include "win/windows.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef long MTErr;

// Error codes; 0 is success.
enum {
    mtNoErr = 0,
    mtErrNotInitialized = -1,
    mtErrBadArgument = -2,
    mtErrFileNotFound = -3,  // missing or unreadable
    mtErrNotAMovie = -4,     // no decodable picture track
    mtErrNoMemory = -5,
    mtErrBadAction = -6,
};

typedef struct MTFileRecord* MTFile;
typedef struct MTMovieRecord* MTMovie;
typedef struct MTControllerRecord* MTController;
typedef struct MTPictureRecord* MTPicture;
typedef struct MTMemoryRecord* MTMemory;

// Permission of mtOpenMovieFile.
enum { mtReadPermission = 1 };

// Flags of mtNewMovieController.
enum {
    mtControllerMovieAtTopLeft = 1,  // the movie at the rectangle's top left (else centred)
    mtControllerScaleMovie = 2,      // the movie scaled to the rectangle (else natural size)
};

// Controller actions.
enum {
    mtActionPlay = 8,               // parameter: const double* rate; 0 stands still
    mtActionSetGrowBoxBounds = 25,  // parameter: const RECT*; an empty one forbids resizing
};

// The controller strip under the movie.
enum {
    mtStripHeight = 16,       // pixels
    mtStripButtonWidth = 22,  // the play/pause button at the strip's left
    mtStripMinWidth = 64,     // the controller is never narrower
    mtBarMargin = 6,          // the position bar's track begins and ends this far inside
};

// The timer id the controller sets on its parent window to pace playback.
enum { mtControllerTimerId = 0x4D54 };

// Start-up and shut-down: initialise, then enter; exit, then terminate.
MTErr mtInitialize(void);
MTErr mtEnterMovies(void);
void mtExitMovies(void);
void mtTerminate(void);

// Opens and checks a movie file (a picture track that can be decoded).
MTErr mtOpenMovieFile(const char* path, MTFile* file, int permission);
MTErr mtNewMovieFromFile(MTMovie* movie, MTFile file);
void mtCloseMovieFile(MTFile file);

// The movie's natural rectangle, (0, 0, width, height); false for a bad movie (box emptied).
BOOL mtGetMovieBox(MTMovie movie, RECT* box);
// Rate to play at (1 = normal speed); 0 for a bad movie.
double mtGetMoviePreferredRate(MTMovie movie);
void mtSetMovieActive(MTMovie movie, BOOL active);
// Length and current position in milliseconds; -1 for a bad movie.
long mtGetMovieDuration(MTMovie movie);
long mtGetMovieTime(MTMovie movie);

// A controller for the movie in the parent window's client area: the movie in `rect`, the strip
// below it. One controller per movie.
MTController mtNewMovieController(MTMovie movie, const RECT* rect, long flags, HWND parent);
MTErr mtControllerAction(MTController controller, short action, const void* parameter);
// The movie's rectangle plus the strip.
MTErr mtGetControllerBounds(MTController controller, RECT* bounds);
// Offers a message of the parent window to the controller; non-zero when consumed (its
// paints, its timer, mouse input over it and its keys).
long mtIsPlayerMessage(MTController controller, HWND hwnd, UINT message, WPARAM wParam,
                       LPARAM lParam);
// The current playing rate (0 while standing still); 0 for a bad controller.
double mtGetControllerRate(MTController controller);

// The poster frame (the movie's first frame) as a picture, and a picture as a packed 24-bit
// bottom-up DIB (header, bits) in memory of the toolbox.
MTPicture mtGetMoviePosterPicture(MTMovie movie);
MTMemory mtPictureToDIB(MTPicture picture);
void mtDisposePicture(MTPicture picture);
const void* mtLockMemory(MTMemory memory);
size_t mtMemorySize(MTMemory memory);
void mtFreeMemory(MTMemory memory);

void mtDisposeMovieController(MTController controller);
void mtDisposeMovie(MTMovie movie);

#ifdef __cplusplus
}
#endif
