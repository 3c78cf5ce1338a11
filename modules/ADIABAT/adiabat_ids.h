// Resource ids of the adiabatic process module (also read by its resource script and tests).
#ifndef ADIABAT_IDS_H
#define ADIABAT_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_ADIABAT 1600

// The gas: the container's id and hint.
#define ID_CONTAINER 1601
// The pressure arrow on the piston (its hint).
#define ID_ARROW 1602
// The thermometer inside its panel, its name; its value format.
#define ID_THERMOMETER 1603
#define IDS_THERMOFORMAT 1607
// The read-out of P, V and T, its name; its three formats.
#define ID_VALUES 1604
#define IDS_PFORMAT 1612
#define IDS_VFORMAT 1616
#define IDS_TFORMAT 1617
// The gas window.
#define ID_GASWINDOW 1605
// The P-V diagram and its axis captions.
#define ID_DIAGRAM 1606
#define IDS_VAXIS 1618
#define IDS_PAXIS 1619
// The piston.
#define ID_PISTON 1608
// The run button and the stop button, which share one rectangle.
#define ID_RUN 1609
#define ID_STOP 1610
// The cylinder picture: its rectangle and its bitmap.
#define ID_CYLINDER 1611
// The floating panel of the thermometer.
#define ID_THERMOPANEL 1613
// The floating energy chart (a point).
#define ID_CHART 1614
// The parameter button.
#define ID_INIT 1615
// The label "dQ = 0": its point and its text.
#define ID_DQLABEL 1620

#endif
