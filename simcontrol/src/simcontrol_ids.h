// Resource ids of the simulation control library (also read by its resource script).
#ifndef SIMCONTROL_IDS_H
#define SIMCONTROL_IDS_H

// The icon of a simulation whose module has none.
#define IDI_SIMULATION 27000

// Message box texts of a frame that could not be opened; %s is the module name, %d the
// simulation number.
#define IDS_FRAMECAPTION 27000
#define IDS_NOMODULE 27001
#define IDS_NOTSIMMODULE 27002
#define IDS_NOWINDOW 27003

// Help contexts of simcontrol.HLP.
#define IDH_CONTENTS 1
#define IDH_RUNCOMMANDS 10
#define IDH_WINDOWS 20
#define IDH_SETTINGS 30

#endif
