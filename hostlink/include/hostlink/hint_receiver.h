// THintReceiver: where a simulation window sends its hints; implemented by the hosting program.
#pragma once

class TSimulationWindow;

class THintReceiver {
  public:
    virtual void PrintHint(const char* text) = 0;
    virtual void ActivateExtendedHint(int id, TSimulationWindow* window) = 0;

  protected:
    ~THintReceiver() = default;
};
