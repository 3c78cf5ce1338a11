// Resource ids of the carts module (also read by its resource script and its tests).
#ifndef CARTS_IDS_H
#define CARTS_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_CARTS 2050

// The read-out box in its floating window, and the floating window.
#define ID_VALUES 2051
#define ID_VALUESFRAME 2055
// The scene with the track and the carts.
#define ID_AREA 2052

// Buttons: run and stop share one place; reset.
#define ID_RUN 2053
#define ID_RESET 2054
#define ID_STOP 2056

// Kind of collision: caption ID_KIND + 1, items ID_KIND + 2 (elastic) and + 3 (inelastic).
#define ID_KIND 2057

// Bands of the velocities and masses, each followed by its format.
#define ID_V1BAND 2064
#define IDS_V1FORMAT 2065
#define ID_V2BAND 2066
#define IDS_V2FORMAT 2067
#define ID_M1BAND 2068
#define IDS_M1FORMAT 2069
#define ID_M2BAND 2070
#define IDS_M2FORMAT 2071

// The carts (rectangle and picture), each followed by the id of its velocity handle.
#define ID_CART1 2072
#define ID_CART1HANDLE 2073
#define ID_CART2 2074
#define ID_CART2HANDLE 2075

// The nine lines of the read-out: format strings, and under the same ids the points where
// their base lines start.
#define IDS_VALUESFIRST 2076
#define IDS_VALUESCOUNT 9

// Geometry of the scene: the strip redrawn on every step, the track, the place cleared above a
// cart when its velocity changes (cart coordinates), the axis of the velocity arrow and the ends
// of the handle's segment (cart coordinates), the depth of the scene's origin above its bottom.
#define ID_STRIP 2085
#define ID_TRACK 2086
#define ID_ARROWCLEAR 2087
#define IDP_ARROWAXIS 2088
#define IDP_HANDLEFIRST 2089
#define IDP_HANDLESECOND 2090
#define IDI_BASEDEPTH 2091
// Pixels per m/s of the arrow, side of the handle, size of the arrow head.
#define IDI_VSCALE 2092
#define IDI_HANDLESIZE 2093
#define IDI_ARROWHEAD 2094
// Start positions (left edges) of the carts.
#define IDF_CART1X 2095
#define IDF_CART2X 2096

// Width of the value box of every band.
#define IDI_BANDBOX 2099
// Parameters of each band: value, minimum, maximum, step (real numbers as text) and pixels per
// step (an integer) at the id given and the four that follow.
#define IDF_V1PARAMS 2100
#define IDF_V2PARAMS 2105
#define IDF_M1PARAMS 2110
#define IDF_M2PARAMS 2115

#endif
