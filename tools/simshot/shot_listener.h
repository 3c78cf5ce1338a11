// What simshot prints of a simulation window's outward traffic: one line per hint, extended
// hint, end of process, control change and message box, texts in UTF-8. It counts them too.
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

    // Prints the message boxes shown since the last call and clears their record
    // (platform/msgbox_script.h); every other line printed prints them first, so that they
    // come in their order:
    //   message box "CAPTION": TEXT -> ANSWER
    // with the text's line breaks as "\n".
    void PrintNewMessageBoxes();

    // Hints repeat on every mouse move and step; only changes are printed.
    void SetPrintRepeatedHints(bool all) { allHints = all; }
    // Counts only, nothing printed.
    void SetQuiet(bool quiet) { this->quiet = quiet; }

    struct TCounts {
        long hints = 0;  // repeated ones too
        long controlChanges = 0;
        long messageBoxes = 0;
        long completions = 0;
    };
    const TCounts& Counts() const { return counts; }

  private:
    void ControlChanged();

    std::ostream& out;
    std::string lastHint;
    bool hadHint = false;
    bool allHints = false;
    bool quiet = false;
    TCounts counts;
};

}  // namespace simshot
