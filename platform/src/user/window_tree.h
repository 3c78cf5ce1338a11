// Internals shared by the window tree's files: class and property names, parents' client
// origins and the sibling lists.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "user/user_state.h"

namespace platform::user {

// Class and property names compare without case (code page 1251).
std::string LowerName(std::string_view s);
std::shared_ptr<WindowClass> FindClass(LPCSTR name);

// The screen position of the parent's client area (0, 0 for a top-level window).
POINT ParentOrigin(const Window& w);
// Takes a window out of its sibling list.
void Unlink(Window& w);
// Links a window into its sibling list: children at the bottom (creation order is z-order,
// first created on top), top-level windows at the top of their band (topmost or not).
void LinkNew(Window& w);

}  // namespace platform::user
