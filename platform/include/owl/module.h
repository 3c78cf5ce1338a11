// TModule: a program, library or plug-in module and its resources.
#pragma once

#include <string>

#include "owl/except.h"
#include "owl/resid.h"
#include "win/windows.h"

// Thrown when a module cannot be loaded.
class TXInvalidModule : public TXOwl {
  public:
    explicit TXInvalidModule(const std::string& name);
};

class TModule {
  public:
    // Loads the library of that file name when shouldLoad; otherwise names the program.
    explicit TModule(const char* name, bool shouldLoad = true);
    TModule(const char* name, HINSTANCE instance);
    TModule(const char* name, HINSTANCE instance, const char* cmdLine);
    explicit TModule(HINSTANCE instance);
    virtual ~TModule();

    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    const char* GetName() const { return name_.c_str(); }
    void SetName(const char* name) { name_ = name ? name : ""; }
    const char* GetCmdLine() const { return cmdLine_.c_str(); }
    HINSTANCE GetInstance() const { return instance_; }
    operator HINSTANCE() const { return instance_; }
    bool IsLoaded() const { return instance_ != nullptr; }

    int GetModuleFileName(char* buffer, int size) const;
    std::string GetModuleFileName() const;
    FARPROC GetProcAddress(const char* name) const;

    HRSRC FindResource(TResId id, const char* type) const;
    DWORD SizeofResource(HRSRC res) const;
    HGLOBAL LoadResource(HRSRC res) const;

    int LoadString(unsigned id, char* buffer, int size) const;
    std::string LoadString(unsigned id) const;
    HBITMAP LoadBitmap(TResId id) const;
    HICON LoadIcon(TResId id) const;
    HCURSOR LoadCursor(TResId id) const;
    HACCEL LoadAccelerators(TResId id) const;
    HMENU LoadMenu(TResId id) const;

  private:
    std::string name_;
    std::string cmdLine_;
    HINSTANCE instance_ = nullptr;
    bool owned_ = false;  // loaded by this object, freed with it
};
