/*
 * Gives ten stock buttons their bitmaps, each kind with one static record shared by its buttons.
 * The constructor passes the record through Loaded(), which loads it for the first button of the
 * kind, and hands the face, pressed and grey bitmaps to TCommandButton. Later buttons reuse what
 * is there, and the bitmaps stay until the cleaner frees the ten records at unload.
 */
#include "scenekit/std_command_button.h"

#include "hostlink/resource_readers.h"
#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/scenekit_module.h"

// Null pointers mark a record as not loaded yet; only the two bitmap ids are fixed at start-up.
TStdCommandButton::TButtonBmps TDemoButton::bBmps{nullptr, nullptr, nullptr, 27100, 27101};
TStdCommandButton::TButtonBmps TChoiceButton::bBmps{nullptr, nullptr, nullptr, 27102, 27103};
TStdCommandButton::TButtonBmps TStartButton::bBmps{nullptr, nullptr, nullptr, 27104, 27105};
TStdCommandButton::TButtonBmps TStopButton::bBmps{nullptr, nullptr, nullptr, 27106, 27107};
TStdCommandButton::TButtonBmps TRunButton::bBmps{nullptr, nullptr, nullptr, 27108, 27109};
TStdCommandButton::TButtonBmps TPauseButton::bBmps{nullptr, nullptr, nullptr, 27110, 27111};
TStdCommandButton::TButtonBmps TResetButton::bBmps{nullptr, nullptr, nullptr, 27112, 27113};
TStdCommandButton::TButtonBmps TClearButton::bBmps{nullptr, nullptr, nullptr, 27114, 27115};
TStdCommandButton::TButtonBmps TInitButton::bBmps{nullptr, nullptr, nullptr, 27116, 27117};
TStdCommandButton::TButtonBmps TCalculateButton::bBmps{nullptr, nullptr, nullptr, 27118, 27119};

namespace {

// Frees the records, last kind first, when the library is unloaded.
struct TStdButtonRecordsCleaner {
    ~TStdButtonRecordsCleaner() {
        TStdCommandButton::TButtonBmps* records[] = {
            &TDemoButton::bBmps,     &TChoiceButton::bBmps, &TStartButton::bBmps,
            &TStopButton::bBmps,     &TRunButton::bBmps,    &TPauseButton::bBmps,
            &TResetButton::bBmps,    &TClearButton::bBmps,  &TInitButton::bBmps,
            &TCalculateButton::bBmps};
        for (int i = 9; i >= 0; --i) {
            // A record that was never loaded still holds null pointers, which delete accepts.
            TStdCommandButton::FreeBmps(*records[i]);
        }
    }
} cleaner;

TStdCommandButton::TButtonBmps* Loaded(TStdCommandButton::TButtonBmps* bmps) {
    TStdCommandButton::LoadBmps(*bmps);
    return bmps;
}

}  // namespace

void TStdCommandButton::LoadBmps(TButtonBmps& bmps) {
    // The face alone tells whether the record is loaded, so repeated calls neither load again nor
    // leak.
    if (bmps.face) {
        return;
    }
    const HINSTANCE instance = GetScenekitModule()->GetInstance();
    bmps.face = new TBmp(bmps.faceId, instance);
    // Made from the face, which must therefore be loaded first.
    bmps.gray = GrayCopyOf(*bmps.face);
    bmps.pressed = new TBmp(bmps.pressedId, instance);
}

void TStdCommandButton::FreeBmps(TButtonBmps& bmps) {
    delete bmps.face;
    delete bmps.pressed;
    delete bmps.gray;
    // Back to null, so that a second call deletes nothing and LoadBmps() would load afresh.
    bmps.face = nullptr;
    bmps.pressed = nullptr;
    bmps.gray = nullptr;
}

TStdCommandButton::TStdCommandButton(TObjWindow* parent, int id, const TRect& rect,
                                     TButtonBmps* bmps, int isDefault)
    // Every argument loads (once): their order of evaluation is open.
    : TCommandButton(parent, id, rect, bmps->faceId, Loaded(bmps)->face, Loaded(bmps)->pressed,
                     Loaded(bmps)->gray, isDefault, GetScenekitModule()) {
    // A button that got no name takes the one found under its face bitmap's id.
    if (GetName().empty()) {
        SetName(LoadName(bmps->faceId, GetScenekitModule()));
    }
}
