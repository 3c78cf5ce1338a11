// What TWindow's files share: the objects bound to handles, the object whose window is being
// created, the exception kept while it crosses the windowing layer, the message box handler and
// the program's module.
#pragma once

#include <exception>
#include <unordered_map>

#include "owl/window.h"

namespace platform::owl::detail {

// Handle to object: the GUI thread's map of bound windows.
std::unordered_map<HWND, TWindow*>& Bound();

// The object whose window is being created: the first message to a window of a class
// registered here that has no object yet binds it.
extern TWindow* g_creating;

// An exception thrown by a handler, rethrown by the message loop or by Create.
extern std::exception_ptr g_pending;

MessageBoxHandler& BoxHandler();
TModule& ProgramModule();

}  // namespace platform::owl::detail
