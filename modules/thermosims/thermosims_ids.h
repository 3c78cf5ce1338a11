// Resource ids of the gas test module (also read by its resource script and its tests).
#ifndef THERMOSIMS_IDS_H
#define THERMOSIMS_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004).
#define IDSIM_THERMO 7500

// The gas window and its vessel.
#define ID_GASWINDOW 7501
#define ID_VESSEL 7502
// The window of the pressure arrow, and the arrow's tip in it.
#define ID_ARROWWINDOW 7503
#define ID_ARROW 7504
// The value band that feeds the arrow and the chart; its format.
#define ID_BAND 7505
#define IDS_BANDFORMAT 7506
// The energy chart (a point: the panel's top-left).
#define ID_CHART 7507
// The thermometer, its format; it sets the gas's speed.
#define ID_THERMOMETER 7508
#define IDS_THERMOFORMAT 7509

#endif
