// What simshot prints of a simulation window's outward traffic: one line per hint, extended
// hint, end of process and control change, texts in UTF-8.
#pragma once

#include <ostream>
#include <string>

#include "hostlink/control_change_listener.h"
#include "hostlink/hint_receiver.h"

namespace simshot {

class TShotListener : public THintReceiver, public TControlChangeListener {
  public:
    explicit TShotListener(std::ostream& out) : out(out) {}

    void PrintHint(const char* text) override;
    void ActivateExtendedHint(int id, TSimulationWindow* window) override;

    void CompleteProcess(TSimulationWindow* window) override;
    void FCChanged(TSimulationWindow* window, int id, double value, int final) override;
    void ICChanged(TSimulationWindow* window, int id, short value, int final) override;
    void PCChanged(TSimulationWindow* window, int id, const TPoint& value, int final) override;
    void BCChanged(TSimulationWindow* window, int id, int value, int final) override;
    void SCChanged(TSimulationWindow* window, int id, const std::string& value, int final) override;

    // Hints repeat on every mouse move and step; only changes are printed.
    void SetPrintRepeatedHints(bool all) { allHints = all; }

  private:
    std::ostream& out;
    std::string lastHint;
    bool hadHint = false;
    bool allHints = false;
};

}  // namespace simshot
