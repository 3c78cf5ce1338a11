// Resource data for the windowing layer: the raw templates behind menus, accelerator tables
// and dialogs (their binary forms are described in platform/resource_table.h).
#pragma once

#include <cstdint>
#include <span>

#include "platform/resource_table.h"
#include "win/windef.h"

namespace platform::kernel {

// The entry of a resource of the module (null: the program), or null.
const resources::ResourceEntry* FindEntry(HINSTANCE module, LPCSTR name, LPCSTR type);

// The bytes of a resource; empty when it does not exist. Valid while the module is loaded.
std::span<const std::uint8_t> ResourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type);

// The DLGTEMPLATE of a dialog resource; empty when there is none.
std::span<const std::uint8_t> DialogTemplate(HINSTANCE module, LPCSTR name);

// The menu template of a handle from LoadMenu or LoadMenuIndirect; empty for any other value.
std::span<const std::uint8_t> MenuTemplate(HMENU menu);
// Forgets a handle from LoadMenu or LoadMenuIndirect; false for any other value.
bool ReleaseMenuTemplate(HMENU menu);

// The accelerator entries of a handle from LoadAccelerators; empty for any other value.
std::span<const std::uint8_t> AcceleratorTable(HACCEL accel);

// The IDC_ id of a cursor from LoadCursor(nullptr, IDC_...), or 0 for any other cursor.
std::uint16_t StandardCursorId(HCURSOR cursor);

// The length of the menu template at data (header and items), or 0 when it is malformed
// within `limit` bytes.
std::size_t MenuTemplateSize(const std::uint8_t* data, std::size_t limit);

}  // namespace platform::kernel
