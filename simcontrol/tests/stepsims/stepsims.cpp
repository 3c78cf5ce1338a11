// The step-counting test module: plain simulation windows that count their steps, so that the
// tests of the simulation control see which windows a tick stepped and with what value.
#include "stepsims.h"

#include <stdexcept>

#include "hostlink/popup_sw_child.h"
#include "hostlink/simulation_window.h"
#include "owl/button.h"
#include "registry/simulation_registrator.h"
#include "stepsims_ids.h"

namespace {

int alive = 0;

class TCountingWindow : public TSimulationWindow {
  public:
    TCountingWindow() {
        Attr.W = 120;
        Attr.H = 80;
        ++alive;
    }
    ~TCountingWindow() override { --alive; }

    void DoStep(int step) override {
        ++steps;
        sum += step;
    }
    TSize Size() const override { return TSize(120, 80); }
    int GetProperties() const override { return 0; }
    void OnRun(int) override { ++runChanges; }

    int steps = 0;
    int sum = 0;
    int runChanges = 0;
};

// A captioned popup panel 100 pixels right of its window's top-left corner.
class TPanel : public TPopupSWChild {
  public:
    explicit TPanel(TSimulationWindow* window) : TPopupSWChild(window, TPoint(100, 0)) {
        TWindow::Init(window, "", nullptr);
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
        Attr.W = 60;
        Attr.H = 40;
    }
};

// A counting window with a panel and two push buttons (tab stops, ids 1 and 2).
class TPanelsWindow : public TCountingWindow {
  public:
    TPanelsWindow() {
        new TPanel(this);
        new TButton(this, 1, "1", 4, 4, 40, 20);
        new TButton(this, 2, "2", 4, 30, 40, 20);
    }
};

TSimulationWindow* CreateCounting() {
    return new TCountingWindow;
}

TSimulationWindow* CreatePanels() {
    return new TPanelsWindow;
}

TSimulationWindow* CreateNothing() {
    return nullptr;
}

TSimulationWindow* CreateThrowing() {
    throw std::runtime_error("no resources for the window");
}

TSimulationRegistrator counter(&CreateCounting, IDSIM_COUNTER, 0);
TSimulationRegistrator plain(&CreateCounting, IDSIM_PLAIN, 1);
TSimulationRegistrator broken(&CreateNothing, IDSIM_BROKEN, 2);
TSimulationRegistrator throwing(&CreateThrowing, IDSIM_THROWING, 3);
TSimulationRegistrator panels(&CreatePanels, IDSIM_PANELS, 4);

const TCountingWindow* Ours(const TSimulationWindow* window) {
    return dynamic_cast<const TCountingWindow*>(window);
}

}  // namespace

int STEPSIMS_STEPCOUNT(const TSimulationWindow* window) {
    const TCountingWindow* w = Ours(window);
    return w ? w->steps : -1;
}

int STEPSIMS_STEPSUM(const TSimulationWindow* window) {
    const TCountingWindow* w = Ours(window);
    return w ? w->sum : -1;
}

int STEPSIMS_RUNCHANGES(const TSimulationWindow* window) {
    const TCountingWindow* w = Ours(window);
    return w ? w->runChanges : -1;
}

int STEPSIMS_ALIVE() {
    return alive;
}
