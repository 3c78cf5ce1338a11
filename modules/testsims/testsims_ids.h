// Resource ids of the test module (also read by its resource script and its tests).
#ifndef TESTSIMS_IDS_H
#define TESTSIMS_IDS_H

// The two simulations: title, identifier (2000), copyright (2001), client size (2004).
#define IDSIM_FIELD 7100
#define IDSIM_SMALL 7200

// The field: a buffered window with bouncing balls, a click region and a marker.
#define ID_FIELD 7110
#define ID_BALL 7111
#define ID_CLICK 7112
#define ID_MARKER 7113
#define ID_BALLCOUNT 7114

// The panel: an unbuffered window with a lamp that blinks while running and a step counter. A
// click on the lamp asks in a message box whether it should stay on (the answer is reported as
// a bool control change of ID_LAMP).
#define ID_PANEL 7120
#define ID_LAMP 7121
#define ID_LAMPQUESTION 7122
#define ID_LAMPCAPTION 7123

// The second simulation's field.
#define ID_SMALLFIELD 7210
#define ID_SMALLBALLCOUNT 7214

// Steps after which the simulation tells that its process has ended.
#define ID_FINISHSTEPS 7130

#endif
