// The Boolean controls of the record band: through them the hosting program presses the band's
// buttons. All six bear the band's id; their names tell them apart.
#pragma once

#include "hostlink/control_bases.h"

class TRecordBand;

class TRecBandBoolControlBase : public TBoolControlBase {
  public:
    explicit TRecBandBoolControlBase(TRecordBand* band);

    // The band window is enabled.
    int CanSet() const override;
    // DoAction when it can be set; the value is not read.
    void Set(int value) override;
    int Get() const override { return 0; }
    virtual void DoAction() = 0;

  protected:
    // The library's name nameId when the control has none yet.
    void NameIfUnnamed(int nameId);

    TRecordBand* band;
};

#define SCENEKIT_MECH_BAND_CONTROL(Name)          \
    class Name : public TRecBandBoolControlBase { \
      public:                                     \
        explicit Name(TRecordBand* band);         \
        void DoAction() override;                 \
    };
SCENEKIT_MECH_BAND_CONTROL(TRBBCPlay)
SCENEKIT_MECH_BAND_CONTROL(TRBBCStop)
SCENEKIT_MECH_BAND_CONTROL(TRBBCReverse)
SCENEKIT_MECH_BAND_CONTROL(TRBBCNext)
SCENEKIT_MECH_BAND_CONTROL(TRBBCPrevious)
SCENEKIT_MECH_BAND_CONTROL(TRBBCEnd)
#undef SCENEKIT_MECH_BAND_CONTROL
