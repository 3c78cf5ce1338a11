// Resource ids of the circuit constructor (also read by its resource script and its tests).
#ifndef CIRCUITKIT_IDS_H
#define CIRCUITKIT_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_CIRCUIT 3300

// The grid and the region that turns its clicks into points.
#define ID_GRID 3301
#define ID_CLICKER 3302

// The palette of elements: title ID_PALETTE + 1, items ID_PALETTE + 2 ... + 7.
#define ID_PALETTE 3303

// The resistance band and the EMF band (in the same rectangle), with their formats.
#define ID_RESISTANCE 3312
#define IDS_RESISTANCEFORMAT 3313
#define ID_EMF 3314
#define IDS_EMFFORMAT 3315

// The buttons.
#define ID_CALCULATE 3318
#define ID_CLEAR 3319

// The short-circuit box: text and caption.
#define IDS_SHORTCIRCUIT 3320
#define IDS_BADCIRCUIT 3321

// The meters' units and the formats of the element labels and the meter readings.
#define IDS_VOLT 3322
#define IDS_AMPERE 3323
#define IDS_VALUEFORMAT 3324
#define IDS_READINGFORMAT 3325

// The bands' ranges: value, minimum, maximum, step (real numbers as text).
#define IDF_RESISTANCEVALUE 3330
#define IDF_RESISTANCEMIN 3331
#define IDF_RESISTANCEMAX 3332
#define IDF_RESISTANCESTEP 3333
#define IDF_EMFVALUE 3334
#define IDF_EMFMIN 3335
#define IDF_EMFMAX 3336
#define IDF_EMFSTEP 3337

#endif
