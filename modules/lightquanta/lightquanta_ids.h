// Resource ids of the photoelectric module (also read by its resource script and its tests).
#ifndef LIGHTQUANTA_IDS_H
#define LIGHTQUANTA_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_LIGHTQUANTA 200

// The scheme window; the rheostat slider shares its id (the voltage band follows both).
#define ID_SCHEME 201
#define ID_RESARROW 201
// The scheme picture (its rectangle in the scheme, bitmap of the same id) and the source symbol.
#define ID_SCHEMEPICT 202
#define ID_UPS 202
// The I(U) graph and the values table.
#define ID_IGRAPH 203
#define ID_TABLE 204
// Bands of the wavelength, the light power and the voltage; each has its value-box width
// (2006) under its own id.
#define ID_WAVEBAND 205
#define ID_POWERBAND 206
#define ID_VOLTAGEBAND 207
// Formats of the power and voltage bands.
#define IDS_POWERFORMAT 208
#define IDS_VOLTAGEFORMAT 209
// Formats of the values table: current, stopping voltage, photon energy.
#define IDS_CURRENTFORMAT 210
#define IDS_STOPFORMAT 211
#define IDS_ENERGYFORMAT 212
// Captions of the graph's axes.
#define IDS_UAXIS 213
#define IDS_IAXIS 214
// Click regions of the rheostat and of the source symbol.
#define ID_RESCLICK 215
#define ID_UPSCLICK 216
// The marker of the working point on the graph.
#define ID_MARKER 220

// Geometry inside the scheme: the gap between the electrodes, the light rays, the source symbol
// and the rheostat slider; the graph's origin.
#define IDR_GAP 230
#define IDR_RAYS 231
#define IDR_UPS 232
#define IDR_RESARROW 233
#define IDP_GRAPHORIGIN 234

#endif
