// TObjCheckBox: an automatic check box that is a switch of the object tree and a Boolean control
// of the host. Every check box of the process shares six bitmaps of the library, loaded with the
// first one (after TButtonStyle::style at that moment) and freed with the last one.
#pragma once

#include <cstdint>

#include "hostlink/control_bases.h"
#include "hostlink/refcount.h"
#include "scenekit/event.h"
#include "scenekit/obj_switch.h"

class TEvInfoBase;

class TObjCheckBox : public TObjSwitchBase, public TBoolControlBase {
  public:
    TObjCheckBox(TObjWindow* parent, int id, const TRect& rect, int captionId, int initialState,
                 TModule* module);
    ~TObjCheckBox() override;

    using TObjSwitchBase::GetId;

    int CanSet() const override;
    // The check state of the window.
    int Get() const override;
    // When CanSet: SetState (value, evSet).
    void Set(int value) override;
    // Checks the window when the state differs, then always reports BCChanged and raises ev
    // with the new state.
    void SetState(int value, TEvent ev);
    // Response function: SetState with the int payload and the event of the information.
    void RfSetState(const TEvInfoBase* info);

    // The user's click: reports and raises (every event bit) only a real change.
    void EvClicked() override;

    std::int16_t GetLastReported() const { return lastState; }

    static TSharedRefCounter refCount;
    static TBmp* checkedCB;
    static TBmp* uncheckedCB;
    static TBmp* selChkCB;
    static TBmp* selUnchkCB;
    static TBmp* grChkCB;
    static TBmp* grUnchkCB;

    // Bitmap resources of the two button styles.
    static constexpr int bmpIdsStyled[4] = {27301, 27302, 27303, 27304};
    static constexpr int bmpIdsPlain[4] = {27311, 27312, 27313, 27314};

  private:
    std::int16_t lastState;
};
