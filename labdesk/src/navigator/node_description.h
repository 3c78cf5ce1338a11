// TNodeDescription: what a place of the topic tree shows (a 32 x 32 picture and a name) and what
// it does when the user activates it. One description per record; links share it.
#pragma once

#include <memory>
#include <string>

#include "owl/geometry.h"

class TDC;
class TDib;
class TFrameWindow;
class TIcon;
class TNodeReference;
struct TTreeRecord;

// Ids of the navigator's resources.
enum : int {
    IDI_NODE_EXPANDED = 31001,
    IDI_NODE_COLLAPSED = 31002,
    IDI_NODE_SIMULATION = 31003,
    IDI_NODE_SECTION = 31004,
    IDI_NODE_MOVIE = 31005,
    IDI_NODE_EXPLANATION = 31006,
    IDI_NODE_PROBLEM = 31007,
    IDI_NODE_SOUND = 31008,
    IDS_NODE_EXPLANATION = 31100,
    IDS_NODE_PROBLEM = 31101,
    IDS_NODE_SOUND = 31102,
    IDS_NODE_SECTION = 31103,
    IDS_TOPIC_FIRST = 3000,       // section titles 3000-3006
    IDS_SIMULATION_FIRST = 3007,  // simulation identifiers 3007-3051
    IDS_SIMULATION_LAST = 3051,
};

class TNodeDescription {
  public:
    static constexpr int kPictureSize = 32;
    static constexpr int kTextOffset = 38;

    TNodeDescription();
    virtual ~TNodeDescription();
    TNodeDescription(const TNodeDescription&) = delete;
    TNodeDescription& operator=(const TNodeDescription&) = delete;

    // Picture and name from the record's ids (in the program's module), or the kind's defaults
    // when an id is 0 or names no resource.
    virtual void Init(const TTreeRecord& record);
    // Non-zero asks the navigator to expand or collapse the place.
    virtual int Activate(TNodeReference* reference) = 0;
    // The picture at (rect.left + 1, vertically centred).
    virtual void Draw(TDC& dc, const TRect& rect);
    virtual void SetDefaultIcon() = 0;
    virtual void SetDefaultName() = 0;

    // Draw, then the name on one line, vertically centred, from rect.left + 38 (rect is moved).
    void DrawNode(TDC& dc, TRect& rect);

    const std::string& GetName() const { return Name; }
    TIcon* GetIcon() const { return Picture.get(); }

  protected:
    // The icon of the program's module; false (picture unchanged) when it is missing.
    bool LoadIcon(int resId);
    // The string of the program's module.
    void LoadName(int resId);
    void DrawIcon(TDC& dc, const TRect& rect);

    std::unique_ptr<TIcon> Picture;
    std::string Name;
};

// Gives a frame opened from a node an icon of the program's module (shown while minimised).
void SetNodeFrameIcon(TFrameWindow& frame, int iconId);
