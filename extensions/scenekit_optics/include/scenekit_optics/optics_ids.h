// Resource ids of the optics library (also read by its resource script).
#ifndef SCENEKIT_OPTICS_IDS_H
#define SCENEKIT_OPTICS_IDS_H

// Thumb of the spectrum slider, 7 x 6: enabled, focused, disabled, and its monochrome mask (set
// bits transparent).
#define IDB_WLTHUMB_ENABLED 29000
#define IDB_WLTHUMB_FOCUSED 29001
#define IDB_WLTHUMB_DISABLED 29002
#define IDB_WLTHUMB_MASK 29003

// The value format of the wavelength band.
#define IDS_WLFORMAT 29100

#endif
