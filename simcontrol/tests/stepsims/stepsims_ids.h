// Resource ids of the step-counting test module (also read by its resource script and tests).
#ifndef STEPSIMS_IDS_H
#define STEPSIMS_IDS_H

#define IDSIM_COUNTER 7300   // with an icon of its own
#define IDSIM_PLAIN 7400     // without an icon
#define IDSIM_BROKEN 7500    // its creator makes no window
#define IDSIM_THROWING 7600  // its creator throws
#define IDSIM_PANELS 7700    // with a popup panel and two push buttons

#endif
