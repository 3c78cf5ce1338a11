// The controls of one kind of one simulation window, in ascending id order. The registrar does
// not own its controls; they live as long as their window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostlink/control_bases.h"

class TControlRegistrarImpl {
  public:
    // What Find answers for a name that no control bears.
    static constexpr int kNotFound = 0x7FFF;

    struct TControlPtr {
        TShowHideBase* control;
        std::int16_t id;
    };

    TControlRegistrarImpl() = default;

    // Inserts the control at its place in id order, after the controls with the same id.
    void Register(TShowHideBase* control, int id);
    int GetControlsNum() const { return static_cast<int>(entries.size()); }
    // The control of the i-th entry; an index outside 0..GetControlsNum () - 1 (kNotFound
    // among them) raises the check exception.
    TShowHideBase* operator[](int i) const;
    // The index of the first control whose name equals name (an empty name finds the first
    // unnamed one); kNotFound when there is none.
    int Find(const std::string& name) const;
    // Names the unnamed controls, in id order, prefix0, prefix1, ...
    void SetDefaultNames(const char* prefix);

  private:
    std::vector<TControlPtr> entries;
};

template <class T>
class TControlRegistrar : public TControlRegistrarImpl {
  public:
    void Register(T* control, int id) { TControlRegistrarImpl::Register(control, id); }
    T* operator[](int i) const { return static_cast<T*>(TControlRegistrarImpl::operator[](i)); }
};

// The six registrars of a simulation window, one per control kind; the window derives from it.
class TControlRegistrars {
  public:
    TControlRegistrar<TShowHideBase> shRegistrar;
    TControlRegistrar<TFloatingControlBase> fcRegistrar;
    TControlRegistrar<TIntegerControlBase> icRegistrar;
    TControlRegistrar<TPointControlBase> pcRegistrar;
    TControlRegistrar<TBoolControlBase> bcRegistrar;
    TControlRegistrar<TStringControlBase> scRegistrar;

    // Default names for the unnamed controls of every kind: "sh", "fc", "ic", "pc", "bc", "sc"
    // with a number from 0 per kind.
    void SetDefaultNames();
};
