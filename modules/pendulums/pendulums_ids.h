// Resource ids of the oscillation module (also read by its resource script and its tests).
#ifndef PENDULUMS_IDS_H
#define PENDULUMS_IDS_H

// The two simulations: title and hint, identifier (2000), copyright (2001), client size (2004),
// icon.
#define IDSIM_PENDULUM 3787
#define IDSIM_SPRING 3788

// The pictures (window, hint).
#define ID_PENDWINDOW 3751
#define ID_BODYWINDOW 3759

// Buttons: run (and the rectangle of run and stop), stop, choice (and the pendulum's rectangle
// of it); the rectangles of run and choice in the weight-on-spring host.
#define ID_RUN 3755
#define ID_STOP 3756
#define ID_INIT 3757
#define IDR_RUNSPRING 3752
#define IDR_INITSPRING 3754

// Value bands of the pendulum: friction, start angle, length.
#define ID_BPENDULUM 3760
#define ID_PHI0 3762
#define ID_LENGTH 3764
// Value bands of the weight on a spring: friction, start displacement, mass, stiffness. Their
// ids are also the band rectangles, which the pendulum's bands share (3761, 3763, 3765).
#define ID_BSPRING 3761
#define ID_X0 3763
#define ID_MASS 3765
#define ID_STIFFNESS 3766
// Formats of the bands' value boxes.
#define IDS_BFORMAT 3768
#define IDS_PHI0FORMAT 3769
#define IDS_X0FORMAT 3770
#define IDS_LENGTHFORMAT 3771
#define IDS_MASSFORMAT 3772
#define IDS_STIFFNESSFORMAT 3773

// Initial value, minimum, maximum, step (real numbers as text) and pixels a step (integer) of
// each band.
#define IDF_BPENDULUMVALUE 3860
#define IDF_BPENDULUMMIN 3870
#define IDF_BPENDULUMMAX 3880
#define IDF_BPENDULUMSTEP 3890
#define IDI_BPENDULUMPIXELS 3900
#define IDF_BSPRINGVALUE 3861
#define IDF_BSPRINGMIN 3871
#define IDF_BSPRINGMAX 3881
#define IDF_BSPRINGSTEP 3891
#define IDI_BSPRINGPIXELS 3901
#define IDF_PHI0VALUE 3862
#define IDF_PHI0MIN 3872
#define IDF_PHI0MAX 3882
#define IDF_PHI0STEP 3892
#define IDI_PHI0PIXELS 3902
#define IDF_X0VALUE 3863
#define IDF_X0MIN 3873
#define IDF_X0MAX 3883
#define IDF_X0STEP 3893
#define IDI_X0PIXELS 3903
#define IDF_LENGTHVALUE 3864
#define IDF_LENGTHMIN 3874
#define IDF_LENGTHMAX 3884
#define IDF_LENGTHSTEP 3894
#define IDI_LENGTHPIXELS 3904
#define IDF_MASSVALUE 3865
#define IDF_MASSMIN 3875
#define IDF_MASSMAX 3885
#define IDF_MASSSTEP 3895
#define IDI_MASSPIXELS 3905
#define IDF_STIFFNESSVALUE 3866
#define IDF_STIFFNESSMIN 3876
#define IDF_STIFFNESSMAX 3886
#define IDF_STIFFNESSSTEP 3896
#define IDI_STIFFNESSPIXELS 3906

// The friction law written in both pictures.
#define IDS_FRICTIONTEXT 3774

// The graph (window, rectangle, hint), its axis captions and its two markers.
#define ID_GRAPH 3775
#define IDS_TAXIS 3782
#define IDS_PENDULUMVAXIS 3783
#define IDS_SPRINGVAXIS 3784
#define ID_MARKERX 3785
#define ID_MARKERV 3786

// Check boxes of the curves (the spring's deflection box also gives both boxes' rectangle) and
// their captions.
#define ID_XSWITCH 3776
#define ID_PHISWITCH 3777
#define ID_VSWITCH 3778
#define IDS_XSWITCH 3779
#define IDS_PHISWITCH 3780
#define IDS_VSWITCH 3781

// The energy bar chart (panel corner, hint) and its captions.
#define ID_BARCHART 3789
#define IDS_POTENTIAL 3790
#define IDS_KINETIC 3791

// The floating panel of the read-out, the read-out (box, hint) and its formats.
#define ID_VALUESPANEL 3792
#define ID_VALUES 3793
#define IDS_TAUFORMAT 3794
#define IDS_TAUINFINITE 3795
#define IDS_VELOCITYFORMAT 3796
#define IDS_DISPLACEMENTFORMAT 3797
#define IDS_ANGLEFORMAT 3798
#define IDS_PERIODFORMAT 3799
#define IDS_TIMEFORMAT 3800

// Labels of the pictures.
#define IDS_PHI0LABEL 3801
#define IDS_X0LABEL 3802
#define IDS_GRAVITYLABEL 3803
#define IDS_TENSIONLABEL 3804
#define IDS_FORCELABEL 3805
#define IDS_ZEROLABEL 3806
#define IDS_MASSLABEL 3807

#endif
