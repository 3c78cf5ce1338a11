// TControlChangeListener: where a simulation window reports control changes; implemented by the
// hosting program. final is 1 for a finished change and 0 for an interim one.
#pragma once

#include <string>

#include "owl/geometry.h"

class TSimulationWindow;

class TControlChangeListener {
  public:
    virtual void CompleteProcess(TSimulationWindow* window) = 0;
    virtual void FCChanged(TSimulationWindow* window, int id, double value, int final) = 0;
    virtual void ICChanged(TSimulationWindow* window, int id, short value, int final) = 0;
    virtual void PCChanged(TSimulationWindow* window, int id, const TPoint& value, int final) = 0;
    virtual void BCChanged(TSimulationWindow* window, int id, int value, int final) = 0;
    virtual void SCChanged(TSimulationWindow* window, int id, const std::string& value,
                           int final) = 0;

  protected:
    ~TControlChangeListener() = default;
};
