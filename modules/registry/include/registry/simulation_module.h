// The module (the *.SIM) that holds the calling code: every string, bitmap and other resource of
// its simulations is loaded from it. Compiled into each module, so each gets its own.
#pragma once

class TModule;

TModule* GetSimulationModule();
