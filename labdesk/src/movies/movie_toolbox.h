// The movie toolbox as the program sees it: loaded by name from the start directory at start-up,
// its operations bound by name. Until StartMovieToolbox has succeeded (and after
// EndMovieToolbox) every operation below reports failure.
#pragma once

#include "movietoolbox/movies.h"

// The toolbox library's file name in the start directory.
inline constexpr const char* kMovieToolboxLibrary = "libmovietoolbox.so";

// Loads the toolbox from TEnvironment::startPath (the program's directory while that is still
// empty), binds every operation, initialises it and enters movies. False on any failure, with
// nothing left loaded.
bool StartMovieToolbox();
// Exits movies and terminates the toolbox (which stays loaded for a later start); nothing when
// it was not started.
void EndMovieToolbox();
bool MovieToolboxStarted();

// The bound operations (see movietoolbox/movies.h).
namespace MovieToolbox {

MTErr OpenMovieFile(const char* path, MTFile* file);  // read permission
MTErr NewMovieFromFile(MTMovie* movie, MTFile file);
void CloseMovieFile(MTFile file);
bool GetMovieBox(MTMovie movie, RECT* box);
MTController NewMovieController(MTMovie movie, const RECT* rect, long flags, HWND parent);
MTErr ControllerAction(MTController controller, short action, const void* parameter);
MTErr GetControllerBounds(MTController controller, RECT* bounds);
void SetMovieActive(MTMovie movie, bool active);
long IsPlayerMessage(MTController controller, HWND hwnd, UINT message, WPARAM wParam,
                     LPARAM lParam);
double GetMoviePreferredRate(MTMovie movie);
MTPicture GetMoviePosterPicture(MTMovie movie);
MTMemory PictureToDIB(MTPicture picture);
void DisposePicture(MTPicture picture);
const void* LockMemory(MTMemory memory);
size_t MemorySize(MTMemory memory);
void FreeMemory(MTMemory memory);
void DisposeMovieController(MTController controller);
void DisposeMovie(MTMovie movie);
// Playing state, for the program's tests.
double GetControllerRate(MTController controller);
long GetMovieTime(MTMovie movie);
long GetMovieDuration(MTMovie movie);

}  // namespace MovieToolbox
