// The photoelectric window in use: its exports and control names, the opening state, the
// scheme's click regions (the polarity switch and the rheostat's ends) and the physics read
// from its pictures: the foot of the I(U) curve moves with h nu, the saturation grows with the
// power, the curve is flat below the red limit, and against a voltage beyond U0 no electron
// gets near the anode.
#include <algorithm>
#include <cmath>

#include "lightquanta_fixture.h"

namespace {

const TColor green(0, 255, 0);
const TColor black(0, 0, 0);
const TColor white(255, 255, 255);

// Client points of the scheme's click regions: the source symbol, and the rheostat at a slider
// position.
constexpr int upsX = 5 + 122, upsY = 5 + 152;
int SliderX(int position) {
    return 5 + 90 + position;
}
constexpr int sliderY = 5 + 120;
// The graph's origin in its own client area.
constexpr int gx0 = 84, gy0 = 130;

double HNu(int nm) {
    return 1243.125 / nm;
}

bool IsCurveGreen(TColor c) {
    return c.Green() > 100 && c.Red() < 80 && c.Blue() < 80;
}

class Lightquanta : public TLightquantaFixture {
  protected:
    // The first column (graph x) in which the curve stands 3 pixels or more above the axis.
    int CurveFoot() const {
        for (int x = -72; x <= 83; ++x) {
            for (int y = -100; y <= -3; ++y) {
                if (IsCurveGreen(Pixel(graph, gx0 + x, gy0 + y))) {
                    return x;
                }
            }
        }
        return 1000;
    }
    // The curve's highest pixel (graph y, upwards positive) in a column.
    int CurveHeight(int x) const {
        for (int y = -110; y <= 2; ++y) {
            if (IsCurveGreen(Pixel(graph, gx0 + x, gy0 + y))) {
                return -y;
            }
        }
        return -1000;
    }
    int LongPlateX() const {
        const bool left = Pixel(scheme, 120, 146) == black;
        const bool right = Pixel(scheme, 125, 146) == black;
        return left == right ? -1 : (left ? 0 : 5);
    }
    bool KnobAt(int position) const {
        return Pixel(scheme, 90 + position, 114) == black &&
               Pixel(scheme, 90 + position, 113) == black &&
               Pixel(scheme, 90 + position + 3, 113) == white;
    }
};

TEST_F(Lightquanta, ExportsOneSimulationWhoseControlsHaveTheirNames) {
    EXPECT_EQ(simulations, 1);
    EXPECT_EQ(resId, IDSIM_LIGHTQUANTA);
    auto id = [](auto* control) { return control ? control->GetId() : 0; };
    EXPECT_EQ(id(Find(window->fcRegistrar, "voltage")), ID_VOLTAGEBAND);
    EXPECT_EQ(id(Find(window->fcRegistrar, "light_intensity")), ID_POWERBAND);
    EXPECT_EQ(id(Find(window->icRegistrar, "color")), ID_WAVEBAND);
    EXPECT_EQ(id(Find(window->pcRegistrar, "resistor_click")), ID_RESCLICK);
    EXPECT_EQ(id(Find(window->pcRegistrar, "cell_click")), ID_UPSCLICK);
    EXPECT_EQ(id(Find(window->shRegistrar, "curve")), ID_IGRAPH);
    EXPECT_EQ(id(Find(window->shRegistrar, "output")), ID_TABLE);
    EXPECT_EQ(id(Find(window->shRegistrar, "marker")), ID_MARKER);
    EXPECT_EQ(Voltage().Min(), -3.0);
    EXPECT_EQ(Voltage().Max(), 3.0);
    EXPECT_EQ(Power().Min(), 0.0);
    EXPECT_EQ(Power().Max(), 1.0);
}

TEST_F(Lightquanta, OpensAt1point5Volts540NanometresAndHalfAWatt) {
    EXPECT_DOUBLE_EQ(Voltage().Get(), 1.5);
    EXPECT_DOUBLE_EQ(Power().Get(), 0.5);
    EXPECT_EQ(WaveLength().Get(), 540);
    const std::string table = Table();
    EXPECT_NE(table.find("= 2.3 "), std::string::npos) << table;
    EXPECT_NE(table.find("= -0.3 "), std::string::npos) << table;
    EXPECT_NE(table.find("= 0.40 "), std::string::npos) << table;
    // The lamp in the colour of 540 nm, the slider at 30, the long plate at the left, the
    // marker at (36, -40).
    EXPECT_EQ(Pixel(scheme, 73, 20), green);
    EXPECT_TRUE(KnobAt(30));
    EXPECT_EQ(LongPlateX(), 0);
    EXPECT_EQ(Pixel(graph, gx0 + 36, gy0 - 40), TColor(255, 0, 0));
}

TEST_F(Lightquanta, TheSourceSymbolReversesTheVoltageAndTheBandFollows) {
    Click(upsX, upsY);
    EXPECT_DOUBLE_EQ(Voltage().Get(), -1.5);
    EXPECT_EQ(LongPlateX(), 5);
    EXPECT_TRUE(KnobAt(30));
    EXPECT_NE(Table().find("= 0.00 "), std::string::npos) << Table();
    // The marker lies on the axis now (U below U0).
    EXPECT_EQ(Pixel(graph, gx0 - 36, gy0), TColor(255, 0, 0));
    Click(upsX, upsY);
    EXPECT_DOUBLE_EQ(Voltage().Get(), 1.5);
    EXPECT_EQ(LongPlateX(), 0);
}

TEST_F(Lightquanta, TheRheostatsEndsGiveTheBandsEnds) {
    struct {
        bool switchFirst;
        int position;
        double u;
        int longPlate;
    } cases[] = {
        {false, 60, 3.0, 0},   // the band's maximum
        {false, 0, 0.0, 0},    // 0 V keeps the polarity
        {true, 0, 0.0, 5},     // reversed at 0 V
        {false, 60, -3.0, 5},  // the band's minimum
        {false, 30, -1.5, 5}, {true, 10, 0.5, 0},
    };
    for (const auto& c : cases) {
        if (c.switchFirst) {
            Click(upsX, upsY);
        }
        Click(SliderX(c.position), sliderY);
        EXPECT_NEAR(Voltage().Get(), c.u, 1e-9) << c.position;
        EXPECT_EQ(LongPlateX(), c.longPlate) << c.position;
        EXPECT_TRUE(KnobAt(c.position)) << c.position;
    }
    EXPECT_DOUBLE_EQ(Voltage().Max(), 3.0);
    EXPECT_DOUBLE_EQ(Voltage().Min(), -3.0);
    // And the band moves the slider.
    Voltage().Set(-2.0);
    EXPECT_TRUE(KnobAt(40));
}

TEST_F(Lightquanta, TheFootOfTheCurveMovesByTheChangeOfHNu) {
    Power().Set(1.0);
    struct {
        int nm1, nm2;
    } cases[] = {{540, 450}, {600, 400}, {500, 380}, {620, 540}};
    for (const auto& c : cases) {
        WaveLength().Set(short(c.nm1));
        const int foot1 = CurveFoot();
        WaveLength().Set(short(c.nm2));
        const int foot2 = CurveFoot();
        // Einstein's slope h / e: one volt of U0 for each electronvolt of h nu, 24 pixels a volt.
        EXPECT_NEAR(foot1 - foot2, 24 * (HNu(c.nm2) - HNu(c.nm1)), 3.0)
            << c.nm1 << " and " << c.nm2 << ": " << foot1 << " " << foot2;
    }
}

TEST_F(Lightquanta, TheSaturationCurrentGrowsWithThePower) {
    WaveLength().Set(400);
    int last = -1;
    for (double p : {0.2, 0.5, 0.8, 1.0}) {
        Power().Set(p);
        const int height = CurveHeight(72);  // U = 3 V
        const double expected = 100 * p * (1 - std::exp(-std::pow(3.0 + HNu(400) - 1.995, 2) / 2));
        EXPECT_NEAR(height, expected, 2.0) << p;
        EXPECT_GT(height, last) << p;
        last = height;
    }
}

TEST_F(Lightquanta, BelowTheRedLimitTheCurveIsFlatAndTheCurrentZero) {
    Power().Set(1.0);
    Voltage().Set(1.0);
    for (short nm : {760, 624, 700}) {
        WaveLength().Set(nm);
        EXPECT_EQ(CurveFoot(), 1000) << nm;
        EXPECT_NE(Table().find("= 0.00 "), std::string::npos) << Table();
        // The curve lies on the axis all along.
        EXPECT_TRUE(IsCurveGreen(Pixel(graph, gx0 + 50, gy0)) ||
                    IsCurveGreen(Pixel(graph, gx0 + 50, gy0 - 1)))
            << nm;
    }
    EXPECT_NE(Table().find("= 0.2 "), std::string::npos) << Table();  // U0 at 700 nm
    // No electron leaves the cathode.
    for (int i = 0; i < 100; ++i) {
        Step();
        for (int x = 47; x < 149; ++x) {
            for (int y = 70; y < 93; ++y) {
                ASSERT_EQ(Pixel(scheme, x, y), white) << x << " " << y;
            }
        }
    }
}

TEST_F(Lightquanta, AgainstAVoltageBeyondU0NoElectronNearsTheAnode) {
    Power().Set(1.0);
    // Beyond U0 = -0.307 V the fastest turn 102 x 0.307 / 0.4 = 78 pixels from the cathode.
    auto darkNearAnode = [this] {
        int n = 0;
        for (int x = 47; x < 66; ++x) {
            for (int y = 70; y < 93; ++y) {
                n += Pixel(scheme, x, y) == black;
            }
        }
        return n;
    };
    Voltage().Set(-0.4);
    int seen = 0;
    for (int i = 0; i < 400; ++i) {
        Step();
        seen += darkNearAnode();
    }
    EXPECT_EQ(seen, 0);
    Voltage().Set(0.5);
    for (int i = 0; i < 200; ++i) {
        Step();
        seen += darkNearAnode();
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
