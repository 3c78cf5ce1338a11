// Resource ids of the wave module (also read by its resource script and its tests).
#ifndef RIPPLES_IDS_H
#define RIPPLES_IDS_H

// ---- Shared by both simulations ------------------------------------------------------------

// Source pictures: hand 32 x 25, gas piston and water paddle 90 x 49, hammer 17 x 25. The
// hand's, the piston's and the hammer's ids also key the source origin's x (int) and the hot
// spot (point); the water paddle takes the piston's.
#define IDB_HAND 1201
#define IDB_GASPISTON 1202
#define IDB_WATERPADDLE 1203
#define IDB_HAMMER 1204
// The label of the speed arrow on a pulse.
#define IDS_SPEEDLABEL 1205

// ---- Mechanical waves ----------------------------------------------------------------------

// The simulation: title, identifier (2000), copyright (2001), client size (2004), icon.
#define IDSIM_RIPPLES1 1210

// Wave areas of the upper (pulse) and lower (harmonic) picture, one pair per medium.
#define ID_ROPEPULSE 1211
#define ID_ROPEHARMONIC 1212
#define ID_GASPULSE 1213
#define ID_GASHARMONIC 1214
#define ID_WATERPULSE 1215
#define ID_WATERHARMONIC 1216

// Bands of the amplitude and the frequency; their value, minimum, maximum and step (real
// numbers as text) and pixels per step (int).
#define ID_AMPLITUDE 1217
#define ID_FREQUENCY 1218
#define IDF_AMPLITUDEVALUE 1263
#define IDF_AMPLITUDEMIN 1264
#define IDF_AMPLITUDEMAX 1265
#define IDF_AMPLITUDESTEP 1266
#define IDI_AMPLITUDEPIXELS 1267
#define IDF_FREQUENCYVALUE 1268
#define IDF_FREQUENCYMIN 1269
#define IDF_FREQUENCYMAX 1270
#define IDF_FREQUENCYSTEP 1271
#define IDI_FREQUENCYPIXELS 1272

// Radio set of the medium: caption ID_MEDIUM1 + 1, items + 2 to + 4.
#define ID_MEDIUM1 1220
// Run and choice buttons.
#define ID_RUN1 1225
#define ID_INIT1 1226
// Captions of the two pictures.
#define IDS_PULSECAPTION 1230
#define IDS_HARMONICCAPTION 1231
// The medium selected on opening (int).
#define IDI_MEDIUM1 1240
// Box width of the bands (int).
#define IDI_BOXWIDTH1 1250
// Buffer windows of the upper and the lower picture.
#define ID_PULSEWINDOW 1251
#define ID_HARMONICWINDOW 1252
// Formats of the bands.
#define IDS_AMPLITUDEFORMAT 1261
#define IDS_FREQUENCYFORMAT 1262

// ---- Longitudinal and transverse waves -----------------------------------------------------

#define IDSIM_RIPPLES2 1300

// Wave areas, one per medium.
#define ID_ROPEWAVE 1301
#define ID_SOLIDWAVE 1302
#define ID_GASWAVE 1303

// The two bands of each medium (the band's id also keys its pixels per step, int), their
// value, minimum, maximum and step, and formats.
#define ID_ROPETENSION 1304
#define ID_ROPEMASS 1305
#define ID_SOLIDMODULUS 1306
#define ID_SOLIDDENSITY 1307
#define ID_GASMODULUS 1308
#define ID_GASDENSITY 1309
// IDF_BANDVALUE (band) etc.: the band's numbers, four ids a band from 1370 in the order above.
#define IDF_BANDBASE 1370
#define IDF_BANDVALUE(band) (IDF_BANDBASE + 4 * ((band)-ID_ROPETENSION))
#define IDF_BANDMIN(band) (IDF_BANDVALUE(band) + 1)
#define IDF_BANDMAX(band) (IDF_BANDVALUE(band) + 2)
#define IDF_BANDSTEP(band) (IDF_BANDVALUE(band) + 3)
#define IDS_ROPETENSIONFORMAT 1351
#define IDS_ROPEMASSFORMAT 1352
#define IDS_SOLIDMODULUSFORMAT 1353
#define IDS_SOLIDDENSITYFORMAT 1354
#define IDS_GASMODULUSFORMAT 1355
#define IDS_GASDENSITYFORMAT 1356

// Radio set of the medium: caption ID_MEDIUM2 + 1, items + 2 to + 4.
#define ID_MEDIUM2 1310
#define ID_RUN2 1315
#define ID_INIT2 1316

// Speed graphs, one per medium; each one's largest speed and pixels per unit (real numbers),
// and the step of both axes.
#define ID_ROPEGRAPH 1317
#define ID_SOLIDGRAPH 1318
#define ID_GASGRAPH 1319
#define IDF_ROPEVMAX 1320
#define IDF_ROPESCALE 1321
#define IDF_SOLIDVMAX 1322
#define IDF_SOLIDSCALE 1323
#define IDF_GASVMAX 1324
#define IDF_GASSCALE 1325
#define IDF_AXISSTEP 1326

// The medium selected on opening (int), box width of the bands (int).
#define IDI_MEDIUM2 1330
#define IDI_BOXWIDTH2 1340

// The wave window; the graph window (also the graphs' rectangle and, as a point, their
// origin); the places of the first and the second band of every medium.
#define ID_WAVEWINDOW 1341
#define ID_GRAPHWINDOW 1342
#define ID_FIRSTBAND 1343
#define ID_SECONDBAND 1344

// Axis captions: horizontal of the rope, the solid and the gas; vertical in m/s and km/s.
#define IDS_ROPEHCAPTION 1360
#define IDS_SOLIDHCAPTION 1361
#define IDS_GASHCAPTION 1362
#define IDS_VCAPTIONMS 1363
#define IDS_VCAPTIONKMS 1364

#endif
