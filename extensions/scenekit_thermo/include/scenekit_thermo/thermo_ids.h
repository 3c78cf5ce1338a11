// Resource ids of scenekit_thermo's own strings and bitmaps (also read by its resource script).
#ifndef SCENEKIT_THERMO_IDS_H
#define SCENEKIT_THERMO_IDS_H

// Labels of the energy chart's bars.
#define IDS_CHART_DQ 28000
#define IDS_CHART_DU 28001
#define IDS_CHART_A 28002

// The thermometer's thumb, 9 x 7: enabled, focused, disabled, and its mask.
#define IDB_THERMO_THUMB_ENABLED 28100
#define IDB_THERMO_THUMB_FOCUSED 28101
#define IDB_THERMO_THUMB_DISABLED 28102
#define IDB_THERMO_THUMB_MASK 28103
// The top of the tube, 6 x 4; the bulb full and empty, 10 x 14.
#define IDB_THERMO_TOP 28110
#define IDB_THERMO_BULB 28111
#define IDB_THERMO_BULB_EMPTY 28112
// The step buttons, 21 x 12: up, pressed, disabled.
#define IDB_THERMO_DEC 28121
#define IDB_THERMO_INC 28131

#endif
