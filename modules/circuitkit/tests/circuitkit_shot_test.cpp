// simshot pictures of the circuit constructor: the opening grid, an element placed from the
// palette with its band, a loop calculated with its ammeter's reading, and the short-circuit
// box. The pictures stay in the test's binary folder for review.
#include <cstdint>
#include <string>

#include "circuitkit_ids.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t face = 0xC0C0C0;
constexpr std::uint32_t magenta = 0xFF00FF;

// Client rectangles of the resource script: the grid, the palette and the band.
constexpr TShotArea grid{5, 5, 395, 215};
constexpr TShotArea band{200, 224, 395, 256};
// The palette's right frame, just left of the band.
constexpr TShotArea paletteEdge{185, 217, 199, 260};

// The centre of cell (i, j) in the client area.
int X(int i) {
    return 5 + 37 + 26 * i;
}
int Y(int j) {
    return 5 + 28 + 26 * j;
}
std::string Cell(int i, int j) {
    return "click " + std::to_string(X(i)) + " " + std::to_string(Y(j)) + "; ";
}
// The palette's items: two columns of three, their radio boxes at these client points.
std::string Tool(int tool) {
    const int x = tool < 3 ? 17 : 107;
    const int y = 241 + 20 * (tool % 3) - (tool % 3 == 2 ? 2 : 0);
    return "click " + std::to_string(x) + " " + std::to_string(y) + "; ";
}
const std::string calculate = "click 232 281; step 1; ";
const std::string rest = "move 398 296";

// The 1 V loop of the first cell: battery left, 1 ohm on top, ammeter below, wire right.
const std::string loop = Tool(2) + Cell(0, 1) + Tool(1) + Cell(1, 0) + Tool(3) + Cell(1, 2) +
                         Tool(0) + Cell(2, 1) + "step 1; ";

class CircuitKitShot : public module_testing::TKeptShotTest {
  protected:
    CircuitKitShot() : TKeptShotTest(CIRCUITKIT_MODULE, CIRCUITKIT_SHOT_DIR, 2) {}
};

TEST_F(CircuitKitShot, OpensWithTheEmptyGridThePaletteAndTheButtons) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 3300 ph.el.constr.re \"Конструктор электроцепей\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 298"), std::string::npos) << r.out;
    // A white grid with its 28 nodes, 3 x 3 pixels each, and nothing else on it.
    EXPECT_GT(p->Count(grid, white), 70000);
    for (int j = 0; j < 7; j += 2) {
        for (int i = 0; i < 13; i += 2) {
            EXPECT_EQ(p->CountDark(X(i) - 1, Y(j) - 1, X(i) + 2, Y(j) + 2), 9) << i << " " << j;
        }
    }
    EXPECT_EQ(p->CountDark(grid.left + 10, grid.top + 10, grid.right - 10, grid.bottom - 10),
              28 * 9);
    // No band, the wire tool chosen, the palette's frame whole.
    EXPECT_GT(p->Count(band, face), 5000);
    EXPECT_TRUE(p->DarkNear(17, 241, 1));
    EXPECT_FALSE(p->DarkNear(17, 261, 0));
    EXPECT_GT(p->Count(paletteEdge, white), 20);
}

TEST_F(CircuitKitShot, TheButtonsShowTheirCaptionsWholeBesideTheirIcons) {
    TRun r;
    const auto p = Script("buttons", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    // The buttons' rectangles of the resource script: a 20-pixel icon at the left of the face
    // (4 pixels inside the frame), the caption centred in the rest. A caption too wide for its
    // button runs over the icon and past the face's right edge.
    struct TButtonCase {
        const char* name;
        TShotArea rect;
    };
    const TButtonCase cases[] = {{"calculate", {200, 269, 264, 293}},
                                 {"clear", {269, 269, 361, 293}}};
    for (const auto& c : cases) {
        const TShotArea face{c.rect.left + 4, c.rect.top + 4, c.rect.right - 4, c.rect.bottom - 4};
        const int text = face.left + 20;
        EXPECT_GT(p->CountDark(text, face.top, face.right, face.bottom), 30) << c.name;
        EXPECT_EQ(p->CountDark(text, face.top, text + 2, face.bottom), 0) << c.name;
        EXPECT_EQ(p->CountDark(face.right - 2, face.top, face.right, face.bottom), 0) << c.name;
    }
}

TEST_F(CircuitKitShot, APlacedResistorIsMarkedAndBringsItsBandBesideThePalette) {
    TRun r0, r;
    const auto opening = Script("opening_again", rest, r0);
    const auto p = Script("resistor", Tool(1) + Cell(1, 0) + "step 1; " + rest, r);
    ASSERT_TRUE(opening.has_value() && p.has_value()) << r.out;
    EXPECT_NE(r.out.find("ICChanged 3303 1 1"), std::string::npos) << r.out;
    // The box in the highlight pen, the lead on both sides, the value above.
    EXPECT_GT(p->Count(X(1) - 12, Y(0) - 7, X(1) + 13, Y(0) + 8, magenta), 60);
    EXPECT_TRUE(p->DarkNear(X(1) - 20, Y(0), 0));
    EXPECT_TRUE(p->DarkNear(X(1) + 20, Y(0), 0));
    EXPECT_GT(p->CountDark(X(1) - 12, Y(0) - 20, X(1) + 13, Y(0) - 8), 8);
    // The band appears whole, and the palette's frame beside it stays as it was.
    EXPECT_GT(p->Count(band, white), 1500);
    EXPECT_TRUE(p->SameArea(*opening, paletteEdge));

    // A battery then takes the mark; the resistor's box turns to the ordinary pen.
    TRun r2;
    const auto q =
        Script("battery", Tool(1) + Cell(1, 0) + Tool(2) + Cell(0, 1) + "step 1; " + rest, r2);
    ASSERT_TRUE(q.has_value()) << r2.out;
    EXPECT_EQ(q->Count(X(1) - 12, Y(0) - 7, X(1) + 13, Y(0) + 8, magenta), 0);
    EXPECT_GT(q->CountDark(X(1) - 12, Y(0) - 7, X(1) + 13, Y(0) + 8), 60);
    EXPECT_GT(q->Count(X(0) - 14, Y(1) - 3, X(0) + 15, Y(1) + 3, magenta), 30);
    EXPECT_GT(q->Count(band, white), 1500);
}

TEST_F(CircuitKitShot, CalculateShowsTheAmmetersReadingAndAShortCircuitTheBox) {
    TRun before, after;
    const auto p = Script("loop", loop + rest, before);
    const auto q = Script("calculated", loop + calculate + rest, after);
    ASSERT_TRUE(p.has_value() && q.has_value()) << after.out;
    EXPECT_EQ(after.out.find("message box"), std::string::npos) << after.out;
    // "1.00" above the ammeter, where nothing stood before; the circle and its unit stay.
    const TShotArea reading{X(1) - 12, Y(2) - 24, X(1) + 13, Y(2) - 11};
    EXPECT_EQ(p->CountDark(reading), 0);
    EXPECT_GT(q->CountDark(reading), 15);
    EXPECT_TRUE(p->SameArea(*q, X(1) - 10, Y(2) - 10, X(1) + 11, Y(2) + 11));

    // The resistor replaced by a wire: a short circuit.
    TRun shorted;
    const auto s = Script("short", loop + Cell(1, 0) + Cell(1, 0) + calculate + rest, shorted);
    ASSERT_TRUE(s.has_value()) << shorted.out;
    EXPECT_NE(shorted.out.find("message box \"Некорректная цепь\": В вашей цепи короткое "
                               "замыкание!"),
              std::string::npos)
        << shorted.out;
    EXPECT_EQ(s->CountDark(reading), 0);
}

}  // namespace
