// Resource ids of the light clock module (also read by its resource script and its tests).
#ifndef LIGHTCLOCK_IDS_H
#define LIGHTCLOCK_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_LIGHTCLOCK 4600
// The scene window; its rectangle is also that of both clock regions.
#define ID_SCENE 4601
// The clock at rest and the moving clock; their hint areas are these ids + 20.
#define ID_RESTCLOCK 4602
#define ID_MOVINGCLOCK 4603
#define ID_RESTFRAME 4622
#define ID_MOVINGFRAME 4623
// Labels of the emission, the reception and the clock's height.
#define IDS_LABEL1 4604
#define IDS_LABEL2 4605
#define IDS_LABELD 4606

// The gamma band and its value format; its value, minimum, maximum and step (real numbers).
#define ID_GAMMA 4610
#define IDS_GAMMAFORMAT 4611
#define IDF_GAMMAVALUE 4630
#define IDF_GAMMAMIN 4631
#define IDF_GAMMAMAX 4632
#define IDF_GAMMASTEP 4633

// The run and stop buttons (one place, rectangle ID_RUN) and the new-choice button.
#define ID_RUN 4614
#define ID_STOP 4615
#define ID_INIT 4616

// A dial's reading.
#define IDS_DIALFORMAT 4617

// The read-out: its three texts and the time scale it states (a real number).
#define ID_OUTPUT 4618
#define IDS_DISTANCE 4619
#define IDS_SCALEFORMAT 4620
#define IDS_FORMULA 4621
#define IDF_TIMESCALE 4634

#endif
