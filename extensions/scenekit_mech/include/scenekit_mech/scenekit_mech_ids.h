// Resource ids of scenekit_mech itself (also read by its resource script).
#ifndef SCENEKIT_MECH_IDS_H
#define SCENEKIT_MECH_IDS_H

// The record band's buttons, 14 x 12 each: up, pressed (+1), disabled (+2).
#define IDB_RB_PLAY 30000
#define IDB_RB_REVERSE 30003
#define IDB_RB_STOP 30006
#define IDB_RB_PREVIOUS 30009
#define IDB_RB_NEXT 30012

// Control names (type 2008) of the record band: the frame and its six actions.
#define IDN_RB_POSITION 30100
#define IDN_RB_PLAY 30101
#define IDN_RB_REVERSE 30102
#define IDN_RB_NEXT 30103
#define IDN_RB_PREVIOUS 30104
#define IDN_RB_STOP 30105
#define IDN_RB_END 30106

// Default control names of the recorder host's run, stop and reset buttons.
#define IDS_PRH_RUNNAME 30200
#define IDS_PRH_STOPNAME 30201
#define IDS_PRH_RESETNAME 30202

#endif
