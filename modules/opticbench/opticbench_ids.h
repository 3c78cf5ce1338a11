// Resource ids of the two-lens bench (also read by its resource script and its tests).
#ifndef OPTICBENCH_IDS_H
#define OPTICBENCH_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_OPTICBENCH 4950

// The bench area and the read-out.
#define ID_BENCH 4951
#define ID_OUTPUT 4953

// Bands of the optical powers (dioptres) and the positions (mm), with their formats.
#define ID_POWER1 4954
#define IDS_POWER1FORMAT 4955
#define ID_POWER2 4956
#define IDS_POWER2FORMAT 4957
#define ID_POSITION1 4958
#define IDS_POSITION1FORMAT 4959
#define ID_POSITION2 4964
#define IDS_POSITION2FORMAT 4965

// The lenses and their drag regions.
#define ID_LENS1 4960
#define ID_LENS2 4961
#define ID_LENS1DRAG 4962
#define ID_LENS2DRAG 4963

// Read-out formats: the forms of an image at infinity, then the numbers.
#define IDS_S2INF 4973
#define IDS_S1PRIMEINF 4974
#define IDS_S2PRIMEINF 4975
#define IDS_G1INF 4976
#define IDS_G2INF 4977
#define IDS_GINF 4978
#define IDS_S1 4979
#define IDS_S2 4980
#define IDS_S1PRIME 4981
#define IDS_S2PRIME 4982
#define IDS_G1 4983
#define IDS_G2 4984
#define IDS_G 4985

// Rays 1 to 10 (show/hide controls).
#define ID_RAY1 4988
#define ID_RAY10 4997

// Each band's initial value, minimum, maximum and step: ID + 0 .. + 3 from these.
#define IDI_POWER1 5000
#define IDI_POWER2 5004
#define IDI_POSITION1 5008
#define IDI_POSITION2 5012
// The value boxes' width and the bands' pixels per step.
#define IDI_BOXWIDTH 5016
#define IDI_PIXELSPERSTEP 5017

// The read-out's points: s1, s2, s'1, s'2, G1, G2, G.
#define IDP_S1 5020
#define IDP_S2 5021
#define IDP_S1PRIME 5022
#define IDP_S2PRIME 5023
#define IDP_G1 5024
#define IDP_G2 5025
#define IDP_G 5026

#endif
