// Resource ids of the double-slit module (also read by its resource script and its tests).
#ifndef YOUNG_IDS_H
#define YOUNG_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_YOUNG 3950

// The windows: the scheme, the graph with the fringe strip, the read-out.
#define ID_SCHEME 3951
#define ID_GRAPH 3952
#define ID_VALUES 3953

// The wavelength band (nm): its value box width and initial wavelength.
#define ID_WAVELENGTH 3954
#define IDI_WAVEBOXWIDTH 3970
#define IDI_WAVEVALUE 3971

// The slit-distance band (mm): format, step, maximum, minimum, value (real numbers as text),
// value box width, pixels per step.
#define ID_SLITDISTANCE 3956
#define IDS_SLITFORMAT 3957
#define IDF_SLITSTEP 3972
#define IDF_SLITMAX 3973
#define IDF_SLITMIN 3974
#define IDF_SLITVALUE 3975
#define IDI_SLITBOXWIDTH 3976
#define IDI_SLITPIXELS 3977

// The screen: its distance from the double slit (m), the graph's pixels per millimetre on it
// and the half length of the graph's rulers (mm).
#define IDF_SCREENDISTANCE 3978
#define IDI_SCREENPIXELS 3979
#define IDF_RULERHALF 3980

// Labels of the scheme and the graph, the read-out's formats.
#define IDS_INTENSITYLABEL 3958
#define IDS_LENGTHLABEL 3959
#define IDS_SLITLABEL 3960
#define IDS_SPACINGFORMAT 3961
#define IDS_UNITLABEL 3962
#define IDS_SPACINGLABEL 3963
#define IDS_ANGLELABEL 3964
#define IDS_ANGLEFORMAT 3965

#endif
