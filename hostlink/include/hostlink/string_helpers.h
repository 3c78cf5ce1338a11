// String helpers: the start directory of a program path and the shared string buffer.
#pragma once

#include <string>

class TModule;

// The part of the path up to and including its last '\' or '/'; empty for a null path or one
// without a separator.
std::string GetStartDir(const char* path);

// Loads string resource id of the module (at most 255 characters; empty when missing) into one
// shared buffer and returns it. The next call of TmpString, by anybody, overwrites it.
std::string& TmpString(int id, TModule* module);
