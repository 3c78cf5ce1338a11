// FindResource and friends, LoadString, LoadAccelerators, LoadMenu and the templates of the
// windowing layer.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/handle_table.h"
#include "kernel/module_registry.h"
#include "kernel/resource_access.h"
#include "win/winresource.h"

namespace platform::kernel {

namespace {

using resources::ResourceEntry;
using resources::ResourceTable;

// A resource type or name as the caller gives it.
struct Key {
    bool isId = true;
    std::uint16_t id = 0;
    std::string name;
};

// MAKEINTRESOURCE ids, "#123" strings and names (compared in upper case).
bool ParseKey(LPCSTR s, Key& key) {
    if (!s) {
        return false;
    }
    // Tested before s is dereferenced: a MAKEINTRESOURCE value is a small number in a pointer's
    // place, not an address.
    if (IS_INTRESOURCE(s)) {
        key.id = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(s));
        return true;
    }
    if (s[0] == '#') {
        unsigned long v = 0;
        const char* p = s + 1;
        if (!*p) {
            return false;
        }
        for (; *p; ++p) {
            // Checking v before multiplying keeps it from overflowing however many digits follow.
            // "#655360" stops here at its sixth digit, when v is 65536; "#99999" leaves the loop
            // and is refused by the check after it.
            if (!std::isdigit(static_cast<unsigned char>(*p)) || v > 65535) {
                return false;
            }
            v = v * 10 + static_cast<unsigned long>(*p - '0');
        }
        if (v > 65535) {
            return false;
        }
        key.id = static_cast<std::uint16_t>(v);
        return true;
    }
    key.isId = false;
    for (const char* p = s; *p; ++p) {
        // Only the caller's side is folded to upper case; Matches then compares exactly, so names
        // in the resource tables must already be upper case to be found.
        key.name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return true;
}

// A null name marks an entry identified by number. Ids and names never match each other, so an
// entry named "12" is not found by id 12 or by "#12".
bool Matches(const Key& k, const char* name, std::uint16_t id) {
    return k.isId ? !name && id == k.id : name && k.name == name;
}

struct MenuObject {
    std::vector<std::uint8_t> bytes;
};
struct AccelObject {
    std::vector<std::uint8_t> bytes;
};

struct Handles {
    std::mutex mutex;
    HandleTable<MenuObject> menus;
    HandleTable<AccelObject> accels;
    // Accelerator tables already loaded: the same resource gives the same handle.
    std::map<std::pair<std::uintptr_t, const ResourceEntry*>, std::uintptr_t> accelCache;
};

// Built on first use, so a load during static initialisation in another source file still finds
// the mutex and tables constructed.
Handles& H() {
    static Handles h;
    return h;
}

}  // namespace

const ResourceEntry* FindEntry(HINSTANCE module, LPCSTR name, LPCSTR type) {
    Key n, t;
    if (!ParseKey(name, n) || !ParseKey(type, t)) {
        return nullptr;
    }
    const ResourceEntry* found = nullptr;
    ForEachTable(module, [&](const ResourceTable& table) {
        for (std::uint32_t i = 0; i < table.count; ++i) {
            const ResourceEntry& e = table.entries[i];
            // Entries without data are passed over, so a caller that gets an entry may use its
            // data pointer without testing it. Type and name must both match, and the first match
            // within a table wins.
            if (e.data && Matches(t, e.typeName, e.typeId) && Matches(n, e.name, e.id)) {
                found = &e;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::span<const std::uint8_t> ResourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type) {
    const ResourceEntry* e = FindEntry(module, name, type);
    if (!e) {
        return {};
    }
    return {e->data, e->size};
}

std::span<const std::uint8_t> DialogTemplate(HINSTANCE module, LPCSTR name) {
    return ResourceBytes(module, name, RT_DIALOG);
}

// The span points into the stored object, not at a copy, and the lock ends with this call. It must
// not be used after ReleaseMenuTemplate has dropped the handle.
std::span<const std::uint8_t> MenuTemplate(HMENU menu) {
    std::lock_guard lock(H().mutex);
    MenuObject* m = H().menus.Find(reinterpret_cast<std::uintptr_t>(menu));
    if (!m) {
        return {};
    }
    return {m->bytes.data(), m->bytes.size()};
}

bool ReleaseMenuTemplate(HMENU menu) {
    std::lock_guard lock(H().mutex);
    return H().menus.Remove(reinterpret_cast<std::uintptr_t>(menu)) != nullptr;
}

std::span<const std::uint8_t> AcceleratorTable(HACCEL accel) {
    std::lock_guard lock(H().mutex);
    AccelObject* a = H().accels.Find(reinterpret_cast<std::uintptr_t>(accel));
    if (!a) {
        return {};
    }
    return {a->bytes.data(), a->bytes.size()};
}

// Walks the items without recursion, keeping one flag per open popup. Example: a 4-byte header
// with offset 0, a popup "A" with flags 0x90 and inside it an item "B" with flags 0x80. The popup
// takes 2 + 2 bytes (pos 8), the item 4 + 2 (pos 14). B ends the inner level, A was last of the
// outer one, so the result is 14.
std::size_t MenuTemplateSize(const std::uint8_t* data, std::size_t limit) {
    if (!data || limit < 4) {
        return 0;
    }
    // The second header word, little-endian, is the count of extra header bytes to skip before the
    // first item.
    std::size_t pos = 4 + (data[2] | (data[3] << 8));
    // Each level ends with an item flagged MF_END; a popup opens a level, and a popup that is
    // itself the last of its level ends that level when its own items end.
    std::vector<bool> popupWasLast;
    for (;;) {
        if (pos + 2 > limit) {
            return 0;
        }
        unsigned flags = data[pos] | (data[pos + 1] << 8);
        // A popup has only its flags word before the text; an ordinary item also has a 2-byte id.
        // If this step passes the limit, the check after the text scan returns 0.
        pos += (flags & 0x10) ? 2 : 4;
        while (pos < limit && data[pos] != 0) {
            ++pos;
        }
        if (pos >= limit) {
            return 0;
        }
        ++pos;
        if (flags & 0x10) {
            // Bounds the nesting, so a template of endless popups is refused at the 65th open
            // level.
            if (popupWasLast.size() >= 64) {
                return 0;
            }
            // The popup's own end flag cannot act yet, because its items come next. It is kept
            // until they are finished.
            popupWasLast.push_back((flags & 0x80) != 0);
            continue;
        }
        if (flags & 0x80) {
            for (;;) {
                if (popupWasLast.empty()) {
                    return pos;
                }
                bool last = popupWasLast.back();
                popupWasLast.pop_back();
                if (!last) {
                    break;
                }
            }
        }
    }
}

}  // namespace platform::kernel

using platform::kernel::FindEntry;
using platform::resources::ResourceEntry;

// The handle is the address of the module's table entry, so nothing is allocated and there is
// nothing to close.
HRSRC FindResource(HINSTANCE module, LPCSTR name, LPCSTR type) {
    const ResourceEntry* e = FindEntry(module, name, type);
    return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(e));
}

DWORD SizeofResource(HINSTANCE, HRSRC res) {
    auto* e = reinterpret_cast<const ResourceEntry*>(res);
    // The handle comes from the caller, so it is checked before its fields are read; a refused one
    // gives size 0.
    return platform::kernel::IsLiveEntry(e) ? e->size : 0;
}

// The resource's memory is the module's own data: the handle is its address.
HGLOBAL LoadResource(HINSTANCE, HRSRC res) {
    auto* e = reinterpret_cast<const ResourceEntry*>(res);
    if (!platform::kernel::IsLiveEntry(e)) {
        return nullptr;
    }
    return const_cast<unsigned char*>(e->data);
}

void* LockResource(HGLOBAL res) {
    return res;
}

// LoadResource allocates nothing, so there is nothing to free. In the Windows contract, zero from
// this function means success.
BOOL FreeResource(HGLOBAL) {
    return FALSE;
}

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    buffer[0] = '\0';
    if (id > 0xFFFF) {
        return 0;
    }
    // Strings are stored in blocks of sixteen, numbered from 1. Id 1000 is in block 63 (1000 / 16
    // = 62, plus 1), slot 8 (1000 & 15).
    const ResourceEntry* e = FindEntry(module, MAKEINTRESOURCE((id >> 4) + 1), RT_STRING);
    if (!e) {
        return 0;
    }
    // Sixteen strings, each a length byte and its bytes.
    std::size_t pos = 0;
    for (UINT slot = 0; slot < (id & 15); ++slot) {
        if (pos >= e->size) {
            return 0;
        }
        pos += 1 + e->data[pos];
    }
    if (pos >= e->size) {
        return 0;
    }
    std::size_t len = e->data[pos];
    // A string that claims more bytes than the block holds gives 0, with the buffer left as the
    // empty string set at the start.
    if (pos + 1 + len > e->size) {
        return 0;
    }
    // One byte is kept for the terminator, so a longer string is cut: with size 10 at most 9
    // characters are copied, and the result counts those, not the full length.
    std::size_t n = std::min(len, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, e->data + pos + 1, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

HACCEL LoadAccelerators(HINSTANCE module, LPCSTR name) {
    using namespace platform::kernel;
    // Resolved before the cache key is made, so a null module and the program's own handle share
    // one cached table.
    if (!module) {
        module = ProgramInstance();
    }
    const ResourceEntry* e = FindEntry(module, name, RT_ACCELERATOR);
    if (!e) {
        return nullptr;
    }
    auto& h = H();
    std::lock_guard lock(h.mutex);
    auto key = std::make_pair(reinterpret_cast<std::uintptr_t>(module), e);
    auto it = h.accelCache.find(key);
    // The cached number is trusted only while the table still knows it; otherwise the resource is
    // loaded afresh and the cache entry overwritten.
    if (it != h.accelCache.end() && h.accels.Find(it->second)) {
        return reinterpret_cast<HACCEL>(it->second);
    }
    auto obj = std::make_unique<AccelObject>();
    obj->bytes.assign(e->data, e->data + e->size);
    std::uintptr_t v = h.accels.Add(std::move(obj));
    h.accelCache[key] = v;
    return reinterpret_cast<HACCEL>(v);
}

HMENU LoadMenu(HINSTANCE module, LPCSTR name) {
    using namespace platform::kernel;
    const ResourceEntry* e = FindEntry(module, name, RT_MENU);
    if (!e) {
        return nullptr;
    }
    // A menu with no items is just the header and its extra bytes. MenuTemplateSize finds no item
    // there and returns 0, so this case is recognised separately and accepted as an empty menu.
    bool headerOnly = e->size >= 4 && e->size == 4u + (e->data[2] | (e->data[3] << 8));
    if (!headerOnly && MenuTemplateSize(e->data, e->size) == 0) {
        return nullptr;
    }
    // Unlike accelerators, menus are not cached: each load makes its own copy and handle, and
    // ReleaseMenuTemplate on one leaves the others valid.
    auto obj = std::make_unique<MenuObject>();
    obj->bytes.assign(e->data, e->data + e->size);
    std::lock_guard lock(H().mutex);
    return reinterpret_cast<HMENU>(H().menus.Add(std::move(obj)));
}

HMENU LoadMenuIndirect(const void* menuTemplate) {
    using namespace platform::kernel;
    auto* data = static_cast<const std::uint8_t*>(menuTemplate);
    // The template's length is found by walking it; 64 KiB bounds a template as on Win16.
    std::size_t size = MenuTemplateSize(data, 0x10000);
    if (size == 0) {
        return nullptr;
    }
    auto obj = std::make_unique<MenuObject>();
    obj->bytes.assign(data, data + size);
    std::lock_guard lock(H().mutex);
    return reinterpret_cast<HMENU>(H().menus.Add(std::move(obj)));
}
