// Resource ids of the point-charge module (also read by its resource script and its tests).
#ifndef CHARGEMAP_IDS_H
#define CHARGEMAP_IDS_H

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_CHARGES 1600

// The field view.
#define ID_FIELDVIEW 1601

// Band of the distance between the charges: step, maximum, minimum, value (real numbers as
// text), format.
#define ID_DISTANCE 1610
#define IDF_DISTANCESTEP 1611
#define IDF_DISTANCEMAX 1612
#define IDF_DISTANCEMIN 1613
#define IDF_DISTANCEVALUE 1614
#define IDS_DISTANCEFORMAT 1615

// Bands of the two charges in microcoulombs: step, maximum, minimum, value (integers), format.
#define ID_CHARGE1 1616
#define IDI_CHARGE1STEP 1617
#define IDI_CHARGE1MAX 1618
#define IDI_CHARGE1MIN 1619
#define IDI_CHARGE1VALUE 1620
#define IDS_CHARGE1FORMAT 1621
#define ID_CHARGE2 1622
#define IDI_CHARGE2STEP 1623
#define IDI_CHARGE2MAX 1624
#define IDI_CHARGE2MIN 1625
#define IDI_CHARGE2VALUE 1626
#define IDS_CHARGE2FORMAT 1627

// Read-outs of the field strength and the potential at the probe, with their formats.
#define ID_FIELDBOX 1630
#define IDS_FIELDFORMAT 1631
#define ID_POTENTIALBOX 1632
#define IDS_POTENTIALFORMAT 1633

// Radio set of the configuration: title ID_CONFIG + 1, items ID_CONFIG + 2 and + 3.
#define ID_CONFIG 1640
// Check boxes of the force lines and the equipotentials, with their captions.
#define ID_FORCESWITCH 1650
#define IDS_FORCESWITCH 1651
#define ID_EQUISWITCH 1660
#define IDS_EQUISWITCH 1661

// 10 x 10 pictures; each mask is the bitmap with the next id.
#define IDB_SINGLEMINUS 1668
#define IDB_SINGLEPLUS 1670
#define IDB_FIRSTMINUS 1672
#define IDB_FIRSTPLUS 1674
#define IDB_SECONDMINUS 1676
#define IDB_SECONDPLUS 1678
#define IDB_SINGLECHARGE 1680
#define IDB_CHARGE1 1682
#define IDB_CHARGE2 1684

// Objects of the field view.
#define ID_PROBE 1686
#define ID_FORCELINES 1687
#define ID_EQUIPOTENTIALS 1688

// Label of the distance marker and of the charges.
#define IDS_DISTANCELABEL 1690
#define IDS_CHARGE1LABEL 1691
#define IDS_CHARGE2LABEL 1692
#define IDS_SINGLELABEL 1693
#define ID_CHARGE1LABEL 1694
#define ID_CHARGE2LABEL 1695
#define ID_SINGLELABEL 1696

// Sign pairs (show/hide controls).
#define ID_FIRSTSIGN 1697
#define ID_SECONDSIGN 1698
#define ID_SINGLESIGN 1699

#endif
