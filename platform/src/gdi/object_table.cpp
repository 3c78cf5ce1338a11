// The handle table shared by every GDI object of the process.
#include "base/handle_table.h"
#include "gdi/objects.h"

namespace platform::gdi {

namespace {
// Never destroyed: libraries may release their objects from their own static destructors,
// which can run after this file's.
HandleTable<GdiObject>& Table() {
    static auto* table = new HandleTable<GdiObject>;
    return *table;
}
}  // namespace

std::uintptr_t AddObject(std::unique_ptr<GdiObject> obj) {
    return Table().Add(std::move(obj));
}

GdiObject* FindObject(const void* handle) {
    return Table().Find(reinterpret_cast<std::uintptr_t>(handle));
}

std::unique_ptr<GdiObject> RemoveObject(const void* handle) {
    return Table().Remove(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace platform::gdi
