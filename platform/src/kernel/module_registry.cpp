// Modules over the dynamic loader: instance handles, LoadLibrary, FreeLibrary, GetProcAddress,
// GetModuleHandle, GetModuleFileName, and the registration of resource tables.
#include "kernel/module_registry.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "base/handle_table.h"
#include "kernel/module_image.h"
#include "platform/paths.h"
#include "win/winresource.h"

namespace platform::kernel {

namespace {

// One module known to the registry. DropIfUnused keeps the record while it is the program's, has
// loads, or has registered tables.
struct ModuleRecord {
    const void* linkMap = nullptr;  // the loader's identity of the module
    std::string path;
    std::vector<const resources::ResourceTable*> tables;
    int loads = 0;       // LoadLibrary calls not yet freed
    void* dl = nullptr;  // dlopen handle while loads > 0
    bool program = false;
};

struct Registry {
    // Recursive because functions that hold it call others that lock again, as GetModuleHandle
    // does with ProgramInstance.
    std::recursive_mutex mutex;
    HandleTable<ModuleRecord> modules;
    // Handle of the program's own record; 0 until RecordFor makes that record.
    std::uintptr_t program = 0;
};

Registry& Reg() {
    static Registry* r = new Registry;  // outlives the tables unregistered at exit
    return *r;
}

std::string ProgramPath() {
    char buf[PATH_MAX];
    // readlink writes no terminator, so the string is built from the returned length; a failure
    // gives an empty path.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

const void* ProgramLinkMap() {
    // Worked out once. The program is never unloaded, so its link map outlives the dlclose of the
    // handle used to find it.
    static const void* lm = [] {
        const void* m = nullptr;
        if (void* h = dlopen(nullptr, RTLD_NOW)) {
            struct link_map* l = nullptr;
            if (dlinfo(h, RTLD_DI_LINKMAP, &l) == 0) {
                m = l;
            }
            dlclose(h);
        }
        return m;
    }();
    return lm;
}

std::string Canonical(const std::string& path) {
    char buf[PATH_MAX];
    // A path that cannot be resolved, for instance because the file is gone, is kept as given.
    if (realpath(path.c_str(), buf)) {
        return buf;
    }
    return path;
}

// Under the lock: the record of a link map, made when missing.
std::uintptr_t RecordFor(const void* linkMap, const std::string& path) {
    Registry& r = Reg();
    std::uintptr_t found = 0;
    // The link map decides identity, not the path, so one loaded object gets one handle whichever
    // name it was reached by.
    r.modules.ForEach([&](std::uintptr_t h, const ModuleRecord& m) {
        if (m.linkMap == linkMap) {
            found = h;
        }
    });
    if (found) {
        return found;
    }
    auto rec = std::make_unique<ModuleRecord>();
    rec->linkMap = linkMap;
    rec->program = linkMap == ProgramLinkMap();
    rec->path = rec->program ? ProgramPath() : Canonical(path);
    std::uintptr_t h = r.modules.Add(std::move(rec));
    // The record was moved into the table, so it is looked up again through its new handle.
    if (r.modules.Find(h)->program) {
        r.program = h;
    }
    return h;
}

// Under the lock: forgets a module nobody holds any more.
void DropIfUnused(std::uintptr_t h) {
    ModuleRecord* m = Reg().modules.Find(h);
    if (m && !m->program && m->loads == 0 && m->tables.empty()) {
        Reg().modules.Remove(h);
    }
}

// Null stands for the program, whose record is made if needed. Call it under the lock and use the
// pointer only while holding it, since DropIfUnused may remove the record afterwards.
ModuleRecord* RecordOf(HINSTANCE module) {
    if (!module) {
        return Reg().modules.Find(reinterpret_cast<std::uintptr_t>(ProgramInstance()));
    }
    return Reg().modules.Find(reinterpret_cast<std::uintptr_t>(module));
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 would give where char is signed.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StripExtension(const std::string& name) {
    // Cuts at the first dot, so "libfoo.so.1" becomes "libfoo"; a name that starts with a dot
    // stays whole.
    auto dot = name.find('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A module name as Windows compares them: the file name, or the name without its extension.
bool NameMatches(const std::string& wanted, const std::string& path) {
    std::string w = Lower(BaseName(TranslatePath(wanted)));
    std::string b = Lower(BaseName(path));
    // With w "foo.dll" and b "foo.so" the full names differ, but both strip to "foo" and match.
    return w == b || StripExtension(w) == StripExtension(b);
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// LoadLibrary reports failure as a small non-null number in place of a handle: 2 when the path
// leads to no file, 11 when the file cannot be loaded. Callers must therefore not test for null
// alone.
HINSTANCE ErrorInstance(std::uintptr_t code) {
    return reinterpret_cast<HINSTANCE>(code);
}

}  // namespace

HINSTANCE ProgramInstance() {
    std::lock_guard lock(Reg().mutex);
    // The first call makes the record, and RecordFor stores its handle in Reg().program; later
    // calls only read it.
    if (!Reg().program) {
        RecordFor(ProgramLinkMap(), ProgramPath());
    }
    return reinterpret_cast<HINSTANCE>(Reg().program);
}

// Calls f on the module's tables in order of registration until f returns true. The result tells
// whether the module is known, not whether f stopped. f runs under the lock and must not register
// or unregister tables of this module, which would change the vector being walked.
bool ForEachTable(HINSTANCE module, const std::function<bool(const resources::ResourceTable&)>& f) {
    if (!module) {
        module = ProgramInstance();
    }
    std::lock_guard lock(Reg().mutex);
    ModuleRecord* m = RecordOf(module);
    if (!m) {
        return false;
    }
    for (const auto* t : m->tables) {
        if (f(*t)) {
            break;
        }
    }
    return true;
}

bool IsLiveEntry(const resources::ResourceEntry* entry) {
    if (!entry) {
        return false;
    }
    std::lock_guard lock(Reg().mutex);
    bool live = false;
    auto p = reinterpret_cast<std::uintptr_t>(entry);
    Reg().modules.ForEach([&](std::uintptr_t, const ModuleRecord& m) {
        for (const auto* t : m.tables) {
            auto first = reinterpret_cast<std::uintptr_t>(t->entries);
            auto last = reinterpret_cast<std::uintptr_t>(t->entries + t->count);
            // Only the address is compared and entry is never read, so a pointer into an unloaded
            // module can be asked about. With 24-byte entries, a table at 1000 and a count of 3,
            // 1024 is live, 1030 is not on an entry boundary and 1072 is past the end.
            if (p >= first && p < last && (p - first) % sizeof(resources::ResourceEntry) == 0) {
                live = true;
            }
        }
    });
    return live;
}

}  // namespace platform::kernel

namespace platform::resources {

void RegisterResourceTable(const void* anchor, const ResourceTable* table) {
    if (!table || table->format != kResourceTableFormat) {
        return;
    }
    Dl_info info{};
    void* lm = nullptr;
    // anchor is any address inside the registering module; the loader names the module that
    // contains it.
    if (!dladdr1(anchor, &info, &lm, RTLD_DL_LINKMAP) || !lm) {
        return;
    }
    // The loader leaves l_name empty for the main program, hence the second source for the path.
    const char* name = static_cast<struct link_map*>(lm)->l_name;
    std::string path = name && *name ? name : (info.dli_fname ? info.dli_fname : "");
    auto& r = kernel::Reg();
    std::lock_guard lock(r.mutex);
    std::uintptr_t h = kernel::RecordFor(lm, path);
    // The pointer itself is kept, so the table must stay in place until UnregisterResourceTable.
    r.modules.Find(h)->tables.push_back(table);
}

void UnregisterResourceTable(const ResourceTable* table) {
    auto& r = kernel::Reg();
    std::lock_guard lock(r.mutex);
    // Handles are collected first, because DropIfUnused may remove records and must not do so
    // while ForEach walks them.
    std::vector<std::uintptr_t> emptied;
    r.modules.ForEach([&](std::uintptr_t h, const kernel::ModuleRecord& m) {
        if (std::find(m.tables.begin(), m.tables.end(), table) != m.tables.end()) {
            emptied.push_back(h);
        }
    });
    for (auto h : emptied) {
        auto& tables = r.modules.Find(h)->tables;
        tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
        kernel::DropIfUnused(h);
    }
}

}  // namespace platform::resources

using platform::kernel::Reg;

// Resolves the path to a file, checks the image, lets the loader map it, then counts the load in
// the module's record. FreeLibrary undoes one such load.
HINSTANCE LoadLibrary(LPCSTR path) {
    using namespace platform::kernel;
    if (!path || IS_INTRESOURCE(path) || !*path) {
        return ErrorInstance(2);
    }
    std::string given = platform::TranslatePath(path);
    if (given.find('/') == std::string::npos) {
        // A bare name is the program's directory's file, never one of the current directory.
        std::string program = ProgramPath();
        auto slash = program.rfind('/');
        if (slash == std::string::npos) {
            return ErrorInstance(2);
        }
        // With the program at /opt/app/run, "x.so" becomes "/opt/app/x.so".
        given = program.substr(0, slash + 1) + given;
    }
    std::string resolved = platform::ResolvePath(given);
    if (!IsFile(resolved)) {
        return ErrorInstance(2);
    }
    std::string file = Canonical(resolved);
    // The program's own file yields its existing handle without counting a load, so there is
    // nothing for FreeLibrary to give back.
    if (file == Canonical(ProgramPath())) {
        return ProgramInstance();
    }
    if (file.find('/') == std::string::npos) {
        file = "./" + file;  // never a search of the loader's path
    }
    if (!IsLoadableImage(file)) {
        return ErrorInstance(11);
    }
    // The library's constructors run inside this call and may register tables. The record then
    // exists already, and RecordFor below finds it by the link map.
    void* dl = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!dl) {
        return ErrorInstance(11);
    }
    struct link_map* lm = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &lm) != 0 || !lm) {
        dlclose(dl);
        return ErrorInstance(11);
    }
    std::lock_guard lock(Reg().mutex);
    std::uintptr_t h = RecordFor(lm, file);
    ModuleRecord* m = Reg().modules.Find(h);
    if (m->dl && m->dl != dl) {
        dlclose(m->dl);
    }
    // The loader counts every dlopen of the same object, so each counted load owns one reference,
    // which one FreeLibrary closes.
    m->dl = dl;
    ++m->loads;
    return reinterpret_cast<HINSTANCE>(h);
}

BOOL FreeLibrary(HINSTANCE module) {
    using namespace platform::kernel;
    void* dl = nullptr;
    auto h = reinterpret_cast<std::uintptr_t>(module);
    {
        std::lock_guard lock(Reg().mutex);
        ModuleRecord* m = Reg().modules.Find(h);
        // Handles that did not come from a counted load, such as one GetModuleHandle made, are
        // refused, since no dlopen reference belongs to them.
        if (!m || m->loads <= 0) {
            return FALSE;
        }
        dl = m->dl;
        // At the last load the stored handle is cleared, so that GetProcAddress cannot pick it up
        // once it is closed.
        if (--m->loads == 0) {
            m->dl = nullptr;
        }
    }
    // Unloading runs the module's destructors, which unregister its tables: no lock held.
    dlclose(dl);
    std::lock_guard lock(Reg().mutex);
    // Unregistering the last table during dlclose may have removed the record already, which
    // DropIfUnused tolerates. A module without tables is forgotten here, and one with loads left
    // stays.
    DropIfUnused(h);
    return TRUE;
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR name) {
    using namespace platform::kernel;
    // Exports are found by name only; a number passed in place of a name gives null.
    if (!name || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const void* linkMap = nullptr;
    void* dl = nullptr;
    bool temporary = false;
    {
        std::lock_guard lock(Reg().mutex);
        ModuleRecord* m = RecordOf(module ? module : ProgramInstance());
        if (!m) {
            return nullptr;
        }
        linkMap = m->linkMap;
        if (m->program) {
            dl = dlopen(nullptr, RTLD_NOW);
            temporary = true;
        } else if (m->dl) {
            dl = m->dl;
        } else {
            // A module known only by its tables or by GetModuleHandle has no stored handle.
            // RTLD_NOLOAD yields one only if the module is still loaded, and never loads it anew.
            dl = dlopen(m->path.c_str(), RTLD_NOW | RTLD_NOLOAD);
            temporary = true;
        }
    }
    if (!dl) {
        return nullptr;
    }
    void* sym = dlsym(dl, name);
    // Only the module's own symbols, not those of the libraries it uses.
    Dl_info info{};
    void* lm = nullptr;
    if (sym && (!dladdr1(sym, &info, &lm, RTLD_DL_LINKMAP) || lm != linkMap)) {
        sym = nullptr;
    }
    // Gives back just the reference taken above; a handle from m->dl belongs to LoadLibrary and
    // stays open.
    if (temporary) {
        dlclose(dl);
    }
    return reinterpret_cast<FARPROC>(sym);
}

HMODULE GetModuleHandle(LPCSTR name) {
    using namespace platform::kernel;
    if (!name) {
        return ProgramInstance();
    }
    if (IS_INTRESOURCE(name) || !*name) {
        return nullptr;
    }
    std::string wanted = name;
    std::lock_guard lock(Reg().mutex);
    // Makes sure the program's record exists before the walk, so that its own name can be found
    // too.
    ProgramInstance();
    std::uintptr_t found = 0;
    Reg().modules.ForEach([&](std::uintptr_t h, const ModuleRecord& m) {
        // Several modules may share a name without its extension; the first one met wins.
        if (!found && NameMatches(wanted, m.path)) {
            found = h;
        }
    });
    if (found) {
        return reinterpret_cast<HMODULE>(found);
    }
    // A library loaded some other way (a dependency of the program).
    struct Search {
        const std::string* wanted;
        std::string path;
    } search{&wanted, {}};
    // Walks the loaded objects and stops at the first match, as a return of 1 ends the walk.
    // Objects with an empty name, as the main program has, are skipped.
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void* data) -> int {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && *info->dlpi_name && NameMatches(*s->wanted, info->dlpi_name)) {
                s->path = info->dlpi_name;
                return 1;
            }
            return 0;
        },
        &search);
    if (search.path.empty()) {
        return nullptr;
    }
    // Opened only to reach the link map, and closed again below; RTLD_NOLOAD fails if the library
    // has gone meanwhile.
    void* dl = dlopen(search.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!dl) {
        return nullptr;
    }
    struct link_map* lm = nullptr;
    std::uintptr_t h = 0;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &lm) == 0 && lm) {
        // The new record has no loads, so the handle does not keep the library in memory.
        h = RecordFor(lm, search.path);
    }
    dlclose(dl);
    return reinterpret_cast<HMODULE>(h);
}

int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size) {
    using namespace platform::kernel;
    if (!buffer || size <= 0) {
        return 0;
    }
    std::string path;
    {
        std::lock_guard lock(Reg().mutex);
        ModuleRecord* m = RecordOf(module ? module : ProgramInstance());
        if (!m) {
            buffer[0] = '\0';
            return 0;
        }
        // Copied under the lock, because the record may be dropped once it is released.
        path = m->path;
    }
    // A long path is cut to leave room for the terminator: "/opt/a" with size 5 gives "/opt" and
    // returns 4.
    std::size_t n = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
