// Resource ids of the diffusion module (also read by its resource script and its tests).
#ifndef DIFFUSE_IDS_H
#define DIFFUSE_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_DIFFUSE 2800

// The start and stop buttons.
#define ID_STARTBUTTON 2803
#define ID_STOPBUTTON 2804

// The window of the gas and the vessel in it; the tube region of the vessel.
#define ID_GASWINDOW 2805
#define ID_VESSEL 2810
#define ID_TUBEREGION 2814

// Band of the tube's width in pixels ("mm"): format, then value, minimum, maximum, step and
// pixels a step (integers), and the width of its value box.
#define ID_TUBEBAND 2808
#define IDS_TUBEFORMAT 2809
#define IDI_TUBEVALUE 2820
#define IDI_TUBEMIN 2821
#define IDI_TUBEMAX 2822
#define IDI_TUBESTEP 2823
#define IDI_TUBEPIXELS 2824
#define IDI_TUBEBOXWIDTH 2825

// The chart of the two halves and the labels of its counts.
#define ID_CHART 2811
#define IDS_N1FORMAT 2812
#define IDS_N2FORMAT 2813

// The read-out of the time and its format.
#define ID_TIMEBOX 2817
#define IDS_TIMEFORMAT 2815

#endif
