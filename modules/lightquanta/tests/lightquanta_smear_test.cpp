// No trails: after running steps and changes of the settings, the scheme (electrons, rays,
// source symbol, slider) and the graph (curve, marker) equal, pixel for pixel, a full repaint
// of the same state.
#include <vector>

#include "lightquanta_fixture.h"

namespace {

class LightquantaSmear : public TLightquantaFixture {
  protected:
    static std::vector<COLORREF> Pixels(const TBufWindow* w) {
        std::vector<COLORREF> v;
        const TSize size = w->GetBuffer()->Size();
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                v.push_back(platform::BitmapPixel(*w->GetBuffer(), x, y));
            }
        }
        return v;
    }
    // The buffer against a full repaint; the first differing pixel is reported.
    static void ExpectRepaintEqual(TBufWindow* w, const char* what) {
        const std::vector<COLORREF> stepped = Pixels(w);
        w->ShowAll();
        const std::vector<COLORREF> repainted = Pixels(w);
        ASSERT_EQ(stepped.size(), repainted.size());
        const int width = w->GetBuffer()->Size().cx;
        for (std::size_t i = 0; i < stepped.size(); ++i) {
            ASSERT_EQ(stepped[i], repainted[i])
                << what << " at " << int(i) % width << " " << int(i) / width;
        }
    }
};

TEST_F(LightquantaSmear, SteppedPicturesEqualAFullRepaint) {
    struct {
        double u, p;
        short nm;
        int steps;
    } phases[] = {
        {1.5, 0.5, 540, 37},   // the opening settings
        {3.0, 1.0, 400, 23},   // fast electrons, three rays
        {-0.2, 1.0, 450, 41},  // turning back before the anode
        {0.0, 0.3, 380, 50},   // one ray, electrons coasting
        {-3.0, 0.0, 760, 15},  // no light, the last electrons finishing
    };
    for (const auto& f : phases) {
        Voltage().Set(f.u);
        Power().Set(f.p);
        WaveLength().Set(f.nm);
        Step(f.steps);
        ExpectRepaintEqual(scheme, "scheme");
        ExpectRepaintEqual(graph, "graph");
    }
    // The rheostat and the switch by the mouse, with steps in between.
    Click(5 + 90 + 12, 5 + 120);
    Step(9);
    Click(5 + 122, 5 + 152);
    Step(9);
    ExpectRepaintEqual(scheme, "scheme after the clicks");
    ExpectRepaintEqual(graph, "graph after the clicks");
}

}  // namespace
