// A markup string drawn or measured in one call, with the text fonts and the default colours.
// A null text draws nothing and measures an empty box.
#pragma once

#include "owl/geometry.h"

class TDC;

// The first baseline starts at p.
void DrawMetaText(TDC& dc, TPoint p, const char* text);
// The text's box placed on p by the TA_ flags of align (as TMetaTextEngine::Draw does).
void DrawMetaText(TDC& dc, TPoint p, const char* text, unsigned align);

// The rectangle that DrawMetaText with the same arguments covers.
TRect GetMetaTextBox(TDC& dc, TPoint p, const char* text);
TRect GetMetaTextBox(TDC& dc, TPoint p, const char* text, unsigned align);
