// Resource ids of the optics test module (also read by its resource script and its tests).
#ifndef OPTICSIMS_IDS_H
#define OPTICSIMS_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004).
#define IDSIM_OPTICS 7500

// The black scheme with its origin on the axis: a lens, a mirror, three rays, an object arrow.
#define ID_SCHEME 7510
#define IDP_SCHEMEORIGIN 7511
#define ID_LENS 7512
#define ID_MIRROR 7513
#define ID_RAY1 7514
#define ID_RAY2 7515
#define ID_RAY3 7516
#define ID_OBJECT 7517
// The wavelength band, and a strip of the spectrum that follows it.
#define ID_WAVEBAND 7520
#define ID_WAVEMARK 7521

#endif
