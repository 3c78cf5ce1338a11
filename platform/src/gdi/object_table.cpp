// The handle table shared by every GDI object of the process.
#include "base/handle_table.h"
#include "gdi/objects.h"

namespace platform::gdi {

namespace {
HandleTable<GdiObject>& Table() {
    static HandleTable<GdiObject> table;
    return table;
}
}  // namespace

std::uintptr_t AddObject(std::unique_ptr<GdiObject> obj) { return Table().Add(std::move(obj)); }

GdiObject* FindObject(const void* handle) {
    return Table().Find(reinterpret_cast<std::uintptr_t>(handle));
}

std::unique_ptr<GdiObject> RemoveObject(const void* handle) {
    return Table().Remove(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace platform::gdi
