// TModule.
#include "owl/module.h"

#include <cstdint>

// Wraps an instance handle so that resources, strings and procedures are looked up in one module.
// The constructors load a library, adopt a handle passed in, or take the program's own; the
// accessors then forward to the Windows call of the same name with instance_ as the module. Only a
// library loaded here sets owned_, which tells the destructor to free it.
TXInvalidModule::TXInvalidModule(const std::string& name) : TXOwl("Invalid module: " + name) {}

TModule::TModule(const char* name, bool shouldLoad) : name_(name ? name : "") {
    if (!shouldLoad) {
        instance_ = ::GetModuleHandle(nullptr);
        return;
    }
    HINSTANCE h = ::LoadLibrary(name);
    // Windows reports a failed load as a value below 32, which includes null, so one comparison
    // covers both. The throw comes before instance_ and owned_ are assigned.
    if (reinterpret_cast<std::uintptr_t>(h) < 32) {
        throw TXInvalidModule(name_);
    }
    instance_ = h;
    owned_ = true;
}

TModule::TModule(const char* name, HINSTANCE instance)
    : name_(name ? name : ""), instance_(instance) {}

TModule::TModule(const char* name, HINSTANCE instance, const char* cmdLine)
    : name_(name ? name : ""), cmdLine_(cmdLine ? cmdLine : ""), instance_(instance) {}

TModule::TModule(HINSTANCE instance) : instance_(instance) {
    // This call reads instance_, which the initialiser has already set. The name is what follows
    // the last slash: "/opt/app/a.so" gives "a.so".
    std::string path = GetModuleFileName();
    auto slash = path.rfind('/');
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
}

TModule::~TModule() {
    if (owned_) {
        ::FreeLibrary(instance_);
    }
}

int TModule::GetModuleFileName(char* buffer, int size) const {
    return ::GetModuleFileName(instance_, buffer, size);
}

std::string TModule::GetModuleFileName() const {
    char buf[4096];
    int n = ::GetModuleFileName(instance_, buf, sizeof buf);
    return std::string(buf, static_cast<std::size_t>(n));
}

FARPROC TModule::GetProcAddress(const char* name) const {
    return ::GetProcAddress(instance_, name);
}

HRSRC TModule::FindResource(TResId id, const char* type) const {
    return ::FindResource(instance_, id, type);
}

DWORD TModule::SizeofResource(HRSRC res) const {
    return ::SizeofResource(instance_, res);
}

HGLOBAL TModule::LoadResource(HRSRC res) const {
    return ::LoadResource(instance_, res);
}

int TModule::LoadString(unsigned id, char* buffer, int size) const {
    return ::LoadString(instance_, id, buffer, size);
}

std::string TModule::LoadString(unsigned id) const {
    char buf[256];  // a string resource holds at most 255 bytes
    int n = ::LoadString(instance_, id, buf, sizeof buf);
    return std::string(buf, static_cast<std::size_t>(n));
}

HBITMAP TModule::LoadBitmap(TResId id) const {
    return ::LoadBitmap(instance_, id);
}
HICON TModule::LoadIcon(TResId id) const {
    return ::LoadIcon(instance_, id);
}
HCURSOR TModule::LoadCursor(TResId id) const {
    return ::LoadCursor(instance_, id);
}
HACCEL TModule::LoadAccelerators(TResId id) const {
    return ::LoadAccelerators(instance_, id);
}
HMENU TModule::LoadMenu(TResId id) const {
    return ::LoadMenu(instance_, id);
}
