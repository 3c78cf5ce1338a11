// TDecoratedFWW: a fixed-size frame with a bar of three buttons above its client, opening the
// sound, the explanation and the problem attached to the frame's node.
#pragma once

#include <cstdint>

#include "owl/framewin.h"

class TCommandEnabler;
class TNodeReference;
class TWWControlBar;

class TDecoratedFWW : virtual public TFrameWindow {
  public:
    // Kinds of the node's children that the buttons open.
    static constexpr std::int16_t SoundKind = 3;
    static constexpr std::int16_t ProblemKind = 4;
    static constexpr std::int16_t ExplanationKind = 5;

    // Makes the client the frame's client, finds the node's children and builds the bar.
    void Init(TWindow* client, TNodeReference* node);
    // The fixed outer size: the client's creation size adjusted for the frame's style, plus the
    // bar and the line below it.
    void ComputeFrameSize();

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvSize(uint sizeType, TSize& size);
    void EvGetMinMaxInfo(MINMAXINFO& info);

    void CmNodeSound();
    void CmNodeExplanation();
    void CmNodeProblem();
    // Each button stays as the node's children made it.
    void CeNodeSound(TCommandEnabler& ce);
    void CeNodeExplanation(TCommandEnabler& ce);
    void CeNodeProblem(TCommandEnabler& ce);

    TNodeReference* GetNode() const { return Node; }
    TNodeReference* GetSoundChild() const { return SoundChild; }
    TNodeReference* GetExplanationChild() const { return ExplanationChild; }
    TNodeReference* GetProblemChild() const { return ProblemChild; }
    TWWControlBar* GetBar() const { return Bar; }
    TSize GetFrameSize() const { return TSize(frameCx, frameCy); }
    TSize GetClientSize() const { return clientSize; }

  protected:
    TDecoratedFWW() = default;

    TNodeReference* Node = nullptr;
    TNodeReference* SoundChild = nullptr;
    TNodeReference* ExplanationChild = nullptr;
    TNodeReference* ProblemChild = nullptr;
    TWWControlBar* Bar = nullptr;  // a child window, owned as such
    std::int16_t frameCx = 0;
    std::int16_t frameCy = 0;
    TSize clientSize;  // the client's creation size, which the client keeps

  private:
    static void ActivateChild(TNodeReference* child);

    DECLARE_RESPONSE_TABLE(TDecoratedFWW);
};
