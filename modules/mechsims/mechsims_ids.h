// Resource ids of the recorder's test module (also read by its resource script and its tests).
#ifndef MECHSIMS_IDS_H
#define MECHSIMS_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004).
#define IDSIM_BALL 5100
// The scene window and its ball (with its control, the ball's x in the scene).
#define ID_SCENE 5101
#define ID_BALL 5102
// The reset button, the run button (its stop button is the next id).
#define ID_RESET 5110
#define ID_RUN 5112
// The recording's limit in frames.
#define IDI_FRAMES 5120

#endif
