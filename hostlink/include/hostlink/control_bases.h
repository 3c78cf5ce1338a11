// The control bases: every control that the hosting program can reach derives from one of
// them. Built with a simulation window, a control registers itself in the window's registrar of
// its kind under its id, named by the type-2008 resource of its id (unnamed when there is none).
#pragma once

#include <cstdint>
#include <string>

#include "owl/geometry.h"

class TModule;
class TControlRegistrars;

class TShowHideBase {
  public:
    // Fills the members and registers nowhere.
    TShowHideBase(int id, TModule* module);
    // The same, then registers in the window's "sh" registrar.
    TShowHideBase(TControlRegistrars* window, int id, TModule* module);
    virtual ~TShowHideBase();

    int GetState() const { return state; }
    // Stores the state and calls ChangeState, even when it did not change.
    void SetState(int newState);

    int GetId() const { return id; }
    const std::string& GetName() const { return name; }
    void SetName(const std::string& newName) { name = newName; }

    // Called after every SetState.
    virtual void ChangeState() {}

  private:
    std::int16_t state = 1;
    std::int16_t id;
    std::string name;
};

// A control with a real value ("fc").
class TFloatingControlBase : public TShowHideBase {
  public:
    TFloatingControlBase(TControlRegistrars* window, int id, TModule* module);

    virtual int CanSet() const { return 1; }
    virtual void Set(double value) = 0;
    virtual double Get() const = 0;
    virtual double Min() const = 0;
    virtual double Max() const = 0;
    virtual int IsCorrect(double value) const = 0;
};

// A control with a 16-bit integer value ("ic").
class TIntegerControlBase : public TShowHideBase {
  public:
    TIntegerControlBase(TControlRegistrars* window, int id, TModule* module);

    virtual int CanSet() const { return 1; }
    virtual void Set(short value) = 0;
    virtual short Get() const = 0;
    virtual short Min() const = 0;
    virtual short Max() const = 0;
    virtual int IsCorrect(short value) const = 0;
};

// A control with a point value ("pc").
class TPointControlBase : public TShowHideBase {
  public:
    TPointControlBase(TControlRegistrars* window, int id, TModule* module);

    virtual int CanSet() const { return 1; }
    virtual void Set(const TPoint& value) = 0;
    virtual TPoint Get() const = 0;
    virtual int IsCorrect(const TPoint& value) const = 0;
};

// A control with an on/off value ("bc").
class TBoolControlBase : public TShowHideBase {
  public:
    TBoolControlBase(TControlRegistrars* window, int id, TModule* module);

    virtual int CanSet() const { return 1; }
    virtual void Set(int value) = 0;
    virtual int Get() const = 0;
};

// A control with a text value ("sc").
class TStringControlBase : public TShowHideBase {
  public:
    TStringControlBase(TControlRegistrars* window, int id, TModule* module);

    virtual int CanSet() const { return 1; }
    virtual void Set(const std::string& value) = 0;
    virtual std::string Get() const = 0;
    virtual int IsCorrect(const std::string& value) const = 0;
};
