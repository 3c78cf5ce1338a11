// The run commands of the simulation manager (menu items and control-bar buttons of the host).
#pragma once

#define CM_STOPALL 2001      // stop every simulation
#define CM_CONTINUEALL 2002  // go on after a stop
#define CM_STEPALL 2003      // one step of the simulations that would run, while stopped
#define CM_RUNALL 2011       // run the simulations of every window
#define CM_RUNACTIVE 2012    // run only the simulation of the active window
