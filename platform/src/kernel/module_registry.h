// Loaded modules and their resource tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/resource_table.h"
#include "win/windef.h"

namespace platform::kernel {

// The program's instance handle.
HINSTANCE ProgramInstance();

// Calls f for each resource table of the module (null: the program) under the registry's lock,
// until f returns true. False when the handle is not a module.
bool ForEachTable(HINSTANCE module, const std::function<bool(const resources::ResourceTable&)>& f);

// True when the entry belongs to a table that is still registered.
bool IsLiveEntry(const resources::ResourceEntry* entry);

}  // namespace platform::kernel
