// Resource ids of the constant-acceleration module (also read by its resource script and its
// tests).
#ifndef ACCEL_IDS_H
#define ACCEL_IDS_H

// The simulation: title, identifier (2000), client size (2004), icon.
#define IDSIM_ACCEL 3400

// Windows and controls of the host, each with its rectangle and its hint.
#define ID_PICTURE 3401
#define ID_GRAPH1 3402
#define ID_GRAPH2 3403
#define ID_RUN 3404
#define ID_STOP 3405
#define ID_INIT 3406
#define ID_VELOCITYBAND 3407
#define IDS_VELOCITYBANDFORMAT 3408
#define ID_ACCELERATIONBAND 3409
#define IDS_ACCELERATIONBANDFORMAT 3410
#define ID_OUTPUT 3411

// Axis captions of the graphs and of the strip.
#define IDS_GRAPH1TIME 3412
#define IDS_GRAPH1VALUE 3413
#define IDS_GRAPH2TIME 3414
#define IDS_GRAPH2VALUE 3415
#define IDS_COORDINATEAXIS 3416

// Markers on the heads of the curves.
#define ID_COORDINATEMARKER 3417
#define ID_PATHMARKER 3418
#define ID_VELOCITYMARKER 3419

// Formats of the read-out.
#define IDS_TIMEFORMAT 3420
#define IDS_VELOCITYFORMAT 3421
#define IDS_COORDINATEFORMAT 3422
#define IDS_PATHFORMAT 3423

// Labels of the person's arrows.
#define IDS_VELOCITYLABEL 3424
#define IDS_ACCELERATIONLABEL 3425

// The walking person: rectangle, animation descriptor, frame strip and hint of each id; the
// strip's mask is the bitmap with the next id.
#define ID_RIGHTMAN 3426
#define IDB_RIGHTMANMASK 3427
#define ID_LEFTMAN 3430
#define IDB_LEFTMANMASK 3431

// Handles at the tips of the velocity and the acceleration arrows.
#define ID_VELOCITYHANDLE 3434
#define ID_ACCELERATIONHANDLE 3435

#endif
