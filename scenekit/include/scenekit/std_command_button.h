// TStdCommandButton: the laboratory's standard command buttons. Each kind keeps one record of
// bitmaps of the library, loaded by the first button of the kind, shared by the later ones and
// freed when the library is unloaded; the caption is the library's string of the face id.
#pragma once

#include <cstdint>

#include "scenekit/command_button.h"

class TStdCommandButton : public TCommandButton {
  public:
    struct TButtonBmps {
        TBmp* face;
        TBmp* pressed;
        TGrayBmp* gray;
        std::uint16_t faceId;  // also the string id of the caption
        std::uint16_t pressedId;
    };

    TStdCommandButton(TObjWindow* parent, int id, const TRect& rect, TButtonBmps* bmps,
                      int isDefault);

    // Loads the record's bitmaps unless they are loaded.
    static void LoadBmps(TButtonBmps& bmps);
    // Deletes the record's bitmaps that exist and empties its pointers.
    static void FreeBmps(TButtonBmps& bmps);
};

// The ten kinds; kind i has the face 27100 + 2i, the pressed face 27101 + 2i and the caption
// string 27100 + 2i.
#define SCENEKIT_STD_BUTTON(Name)                                              \
    class Name : public TStdCommandButton {                                    \
      public:                                                                  \
        Name(TObjWindow* parent, int id, const TRect& rect, int isDefault = 0) \
            : TStdCommandButton(parent, id, rect, &bBmps, isDefault) {}        \
        static TButtonBmps bBmps;                                              \
    };

SCENEKIT_STD_BUTTON(TDemoButton)
SCENEKIT_STD_BUTTON(TChoiceButton)
SCENEKIT_STD_BUTTON(TStartButton)
SCENEKIT_STD_BUTTON(TStopButton)
SCENEKIT_STD_BUTTON(TRunButton)
SCENEKIT_STD_BUTTON(TPauseButton)
SCENEKIT_STD_BUTTON(TResetButton)
SCENEKIT_STD_BUTTON(TClearButton)
SCENEKIT_STD_BUTTON(TInitButton)
SCENEKIT_STD_BUTTON(TCalculateButton)

#undef SCENEKIT_STD_BUTTON
