// TAdiabHost: the simulation window of the adiabatic process: a gas in an insulated cylinder
// compressed by a piston from 40 to 10 dm3 and expanded back, with its P-V diagram, the read-out
// of P, V and T, the energy chart and the thermometer of the initial temperature. Its fields are
// the simulation's shared state, read and written by the objects through their host.
#pragma once

#include "scenekit/host_window.h"

class TAdiabContainer;
class TAdiabGraph;
class TThermometer;

class TAdiabHost : public THostWindow {
  public:
    TAdiabHost();
    ~TAdiabHost() override;

    // The pieces, for the tests.
    TAdiabContainer* GetContainer() const { return container; }
    TAdiabGraph* GetGraph() const { return graph; }
    TThermometer* GetThermometer() const { return thermometer; }

    double pressure;            // kPa
    double volume;              // dm3
    double temperature;         // K
    double initialTemperature;  // K, the thermometer's value

  private:
    TAdiabContainer* container;
    TAdiabGraph* graph;
    TThermometer* thermometer;
};

// The registrator's creator.
TSimulationWindow* CreateAdiabHost();
