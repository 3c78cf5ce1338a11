// The picture and name of a place and how they are drawn.
#include "node_description.h"

#include <cstdint>

#include "hostlink/string_helpers.h"
#include "hostlink/text_subsystem.h"
#include "labdesk_state.h"
#include "owl/dc.h"
#include "owl/framewin.h"
#include "owl/gdiobjec.h"
#include "tree_record.h"

// Holds the picture and name that the node kinds share, and draws them as one row. Init tries the
// record's ids first and calls the virtual defaults for what is still lacking, so it has to run on
// a fully constructed object.
TNodeDescription::TNodeDescription() = default;
TNodeDescription::~TNodeDescription() = default;

bool TNodeDescription::LoadIcon(int resId) {
    if (resId == 0) {
        return false;
    }
    try {
        // The icon is built before Picture is assigned, so a throw leaves the old picture in
        // place.
        Picture = std::make_unique<TIcon>(GetLabdeskModule(), TResId(resId));
        return true;
    } catch (const TXGdi&) {
        return false;
    }
}

void TNodeDescription::LoadName(int resId) {
    Name = TmpString(resId, &GetLabdeskModule());
}

void TNodeDescription::Init(const TTreeRecord& record) {
    // The id is cut to 16 unsigned bits: -1 would be looked up as 65535.
    if (record.iconId == 0 || !LoadIcon(std::uint16_t(record.iconId))) {
        SetDefaultIcon();
    }
    if (record.nameId != 0) {
        LoadName(std::uint16_t(record.nameId));
    }
    // Tested after LoadName, so an id that yields an empty string also gets the default name.
    if (record.nameId == 0 || Name.empty()) {
        SetDefaultName();
    }
}

void TNodeDescription::DrawIcon(TDC& dc, const TRect& rect) {
    if (Picture) {
        dc.DrawIcon(rect.left + 1, rect.top + (rect.Height() - kPictureSize) / 2, *Picture);
    }
}

void TNodeDescription::Draw(TDC& dc, const TRect& rect) {
    DrawIcon(dc, rect);
}

void TNodeDescription::DrawNode(TDC& dc, TRect& rect) {
    Draw(dc, rect);
    // This moves the caller's rectangle. The picture covers 1 to 32 from the left, which leaves a
    // gap before the text at 38.
    rect.left += kTextOffset;
    if (TTextSubsystem::nnFont) {
        dc.SelectObject(*TTextSubsystem::nnFont);
    }
    dc.DrawText(Name.c_str(), int(Name.size()), rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    if (TTextSubsystem::nnFont) {
        dc.RestoreFont();
    }
}

void SetNodeFrameIcon(TFrameWindow& frame, int iconId) {
    frame.SetIcon(&GetLabdeskModule(), TResId(iconId));
}
