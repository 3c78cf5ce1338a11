// Resource ids of the controls test module (also read by its resource script and its tests).
#ifndef CTLSIMS_IDS_H
#define CTLSIMS_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004).
#define IDSIM_CONTROLS 7400

// The value band from 0 to 10 m in steps of 0.5 m; its format string.
#define ID_BAND 7410
#define IDS_BANDFORMAT 7411
// The read-out of the band's value.
#define ID_OUTPUT 7412
// A check box and its caption.
#define ID_TRACE 7413
#define IDS_TRACE 7414
// Three standard buttons.
#define ID_START 7415
#define ID_STOP 7416
#define ID_RESET 7417
// A radio set of three items: its caption is ID_SPEED + 1, the items ID_SPEED + 2 ...
#define ID_SPEED 7420

#endif
