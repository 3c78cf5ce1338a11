#include "box_lines.h"

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "scenekit/metatext.h"
#include "scenekit/output_box.h"

namespace valuebox {

void DrawBoxLine(TDC& dc, const TOutputBox& box, const char* text, char alignment, int y) {
    TPoint p;
    unsigned align = 0;
    switch (alignment) {
        case 'C':
        case 'c':
            p = TPoint(box.Width() / 2, y);
            align = TA_CENTER | TA_BASELINE;
            break;
        case 'L':
        case 'l':
            p = TPoint(7, y);
            align = TA_LEFT | TA_BASELINE;
            break;
        case 'R':
        case 'r':
            p = TPoint(box.Width() - 7, y);
            align = TA_RIGHT | TA_BASELINE;
            break;
        default:
            return;
    }
    TMetaTextEngine engine(text);
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsText);
    if (box.IsGrayed()) {
        engine.SetMetaTextUniformColor(TColour::disabledBox);
    }
    engine.Draw(dc, p, align);
}

}  // namespace valuebox
