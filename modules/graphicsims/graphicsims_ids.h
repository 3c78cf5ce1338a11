// Resource ids of the graphics test module (also read by its resource script and its tests).
#ifndef GRAPHICSIMS_IDS_H
#define GRAPHICSIMS_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004).
#define IDSIM_GRAPHICS 7300

// The plot: a buffered window holding a graph with its axes, a curve and its marker, two arrows
// and a draggable handle.
#define ID_PLOT 7310
#define ID_HAXIS 7311
#define ID_VAXIS 7312
#define ID_CURVEMARKER 7313
#define ID_THINARROW 7314
#define ID_THICKARROW 7315
#define ID_HANDLE 7316

#endif
