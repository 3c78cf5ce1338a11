// The grid editor driven as a user drives it: the palette's tools on empty and occupied edges,
// the selection and the bands, the readings that every edit hides, and the short-circuit box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>

#include "circuit_fixture.h"
#include "circuitkit_modes.h"
#include "hostlink/string_helpers.h"
#include "re_ammeter.h"
#include "re_element.h"
#include "re_emf.h"
#include "re_empty.h"
#include "re_resistor.h"
#include "re_voltmeter.h"
#include "re_wire.h"

namespace {

using TEditor = TCircuitFixture;

const std::type_info& KindAt(const TReArea* area, int i, int j) {
    return typeid(*area->GetElement(i, j));
}

TEST_F(TEditor, OpensEmptyWithTheWireToolAndNoBand) {
    EXPECT_EQ(host->GetCurrentMode(), modeNoValue);
    EXPECT_EQ(area->GetTool(), TReArea::toolWire);
    EXPECT_EQ(area->IsSolved(), 0);
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(KindAt(area, i, j), typeid(TReEmpty));
        }
    }
    EXPECT_EQ(area->GetSelected(), area->GetElement(0, 0));
    EXPECT_FALSE(Visible(ID_RESISTANCE));
    EXPECT_FALSE(Visible(ID_EMF));
    EXPECT_TRUE(Visible(ID_CALCULATE));
    EXPECT_TRUE(Visible(ID_CLEAR));
}

TEST_F(TEditor, AnEmptyEdgeGetsTheToolsElementAnOccupiedOneLosesItsElement) {
    struct TCase {
        int tool;
        const std::type_info& kind;
    } cases[] = {
        {TReArea::toolWire, typeid(TReWire)},
        {TReArea::toolResistor, typeid(TReResistor)},
        {TReArea::toolBattery, typeid(TReEmf)},
        {TReArea::toolAmmeter, typeid(TReAmmeter)},
        {TReArea::toolVoltmeter, typeid(TReVoltmeter)},
    };
    int column = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.tool);
        // A horizontal and a vertical edge of their own for each tool.
        Put(c.tool, column, 2);
        EXPECT_EQ(area->GetTool(), c.tool);
        EXPECT_EQ(KindAt(area, column, 2), c.kind);
        ClickCell(column - 1, 3);
        EXPECT_EQ(KindAt(area, column - 1, 3), c.kind);
        column += 2;
    }
    // Whatever tool but the change tool, a click on an occupied edge only empties it.
    column = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.tool);
        Put((c.tool + 1) % 5, column, 2);
        EXPECT_EQ(KindAt(area, column, 2), typeid(TReEmpty));
        column += 2;
    }
    // Nodes and unused cells take nothing.
    Put(TReArea::toolResistor, 2, 2);
    Put(TReArea::toolResistor, 1, 1);
    EXPECT_EQ(KindAt(area, 2, 2), typeid(TReEmpty));
    EXPECT_EQ(KindAt(area, 1, 1), typeid(TReEmpty));
}

TEST_F(TEditor, ANewResistorOrBatterySelectsItselfAndItsBandAppearsAfterOneStep) {
    Put(TReArea::toolResistor, 3, 0);
    TReElement* resistor = area->GetElement(3, 0);
    EXPECT_EQ(area->GetSelected(), resistor);
    EXPECT_EQ(resistor->GetSelectedMark(), 1);
    EXPECT_EQ(resistor->GetResistance(), 1.0);
    EXPECT_EQ(host->GetRequestedMode(), modeResistance);
    Step();
    EXPECT_EQ(host->GetCurrentMode(), modeResistance);
    EXPECT_TRUE(Visible(ID_RESISTANCE));
    EXPECT_FALSE(Visible(ID_EMF));
    EXPECT_DOUBLE_EQ(Band(ID_RESISTANCE)->Get(), 1.0);

    Put(TReArea::toolBattery, 0, 1);
    TReElement* battery = area->GetElement(0, 1);
    EXPECT_EQ(area->GetSelected(), battery);
    EXPECT_EQ(resistor->GetSelectedMark(), 0);
    EXPECT_EQ(battery->GetSelectedMark(), 1);
    EXPECT_EQ(battery->GetEmf(), 1.0);
    Step();
    EXPECT_EQ(host->GetCurrentMode(), modeEmf);
    EXPECT_FALSE(Visible(ID_RESISTANCE));
    EXPECT_TRUE(Visible(ID_EMF));
    EXPECT_DOUBLE_EQ(Band(ID_EMF)->Get(), 1.0);

    // A wire selects nothing new; the battery stays selected with its band.
    Put(TReArea::toolWire, 1, 0);
    EXPECT_EQ(area->GetSelected(), battery);
    Step();
    EXPECT_TRUE(Visible(ID_EMF));

    // The change tool brings a resistor's band back with its own value.
    ChooseTool(TReArea::toolChange);
    ClickCell(3, 0);
    Step();
    Band(ID_RESISTANCE)->SetPosition(4.5, TEvent::evSet);
    Put(TReArea::toolResistor, 5, 0);
    Step();
    EXPECT_DOUBLE_EQ(Band(ID_RESISTANCE)->Get(), 1.0);
    ChooseTool(TReArea::toolChange);
    ClickCell(3, 0);
    EXPECT_EQ(area->GetSelected(), resistor);
    Step();
    EXPECT_EQ(host->GetCurrentMode(), modeResistance);
    EXPECT_DOUBLE_EQ(Band(ID_RESISTANCE)->Get(), 4.5);
    // On a meter or a wire it selects them, and no band shows.
    ClickCell(1, 0);
    EXPECT_EQ(area->GetSelected(), area->GetElement(1, 0));
    Step();
    EXPECT_EQ(host->GetCurrentMode(), modeNoValue);
    // On an empty edge it does nothing.
    ClickCell(7, 0);
    EXPECT_EQ(area->GetSelected(), area->GetElement(1, 0));
    EXPECT_EQ(KindAt(area, 7, 0), typeid(TReEmpty));
}

TEST_F(TEditor, TheBandsSetTheSelectedElementsValue) {
    Put(TReArea::toolResistor, 3, 0);
    Step();
    Band(ID_RESISTANCE)->SetPosition(7.5, TEvent::evSet);
    EXPECT_DOUBLE_EQ(area->GetElement(3, 0)->GetResistance(), 7.5);
    Put(TReArea::toolBattery, 0, 1);
    Step();
    Band(ID_EMF)->SetPosition(-3.0, TEvent::evSet);
    EXPECT_DOUBLE_EQ(area->GetElement(0, 1)->GetEmf(), -3.0);
    EXPECT_DOUBLE_EQ(area->GetElement(0, 1)->GetResistance(), 1e-12);
}

// Builds the 1 V loop of the first cell with a 1 ohm resistor and an ammeter at the bottom.
void BuildLoop(TCircuitFixture& f) {
    f.Put(TReArea::toolBattery, 0, 1);
    f.Put(TReArea::toolResistor, 1, 0);
    f.Put(TReArea::toolAmmeter, 1, 2);
    f.Put(TReArea::toolWire, 2, 1);
}

TEST_F(TEditor, EveryEditHidesTheReadingsAChangeToolSelectionDoesNot) {
    const auto solvedLoop = [this] {
        area->Calculate();
        ASSERT_EQ(area->IsSolved(), 1);
    };
    BuildLoop(*this);
    solvedLoop();
    EXPECT_NEAR(area->GetElement(1, 2)->Value(), 1.0, 1e-5);

    ChooseTool(TReArea::toolChange);
    ClickCell(1, 2);
    ClickCell(0, 1);
    EXPECT_EQ(area->IsSolved(), 1) << "a selection is no edit";

    struct TEdit {
        const char* name;
        void (*edit)(TCircuitFixture&);
    } edits[] = {
        {"a new element", [](TCircuitFixture& f) { f.Put(TReArea::toolVoltmeter, 5, 0); }},
        {"an element removed", [](TCircuitFixture& f) { f.Put(TReArea::toolWire, 5, 0); }},
        {"the resistance",
         [](TCircuitFixture& f) {
             f.ChooseTool(TReArea::toolChange);
             f.ClickCell(1, 0);
             f.Step();
             f.Band(ID_RESISTANCE)->SetPosition(2.0, TEvent::evSet);
         }},
        {"the EMF",
         [](TCircuitFixture& f) {
             f.ChooseTool(TReArea::toolChange);
             f.ClickCell(0, 1);
             f.Step();
             f.Band(ID_EMF)->SetPosition(2.0, TEvent::evSet);
         }},
    };
    for (const TEdit& e : edits) {
        SCOPED_TRACE(e.name);
        solvedLoop();
        e.edit(*this);
        EXPECT_EQ(area->IsSolved(), 0);
    }
    solvedLoop();
    EXPECT_NEAR(area->GetElement(1, 2)->Value(), 1.0, 1e-5);  // 2 V over 2 ohm
    Press(ID_CLEAR);
    EXPECT_EQ(area->IsSolved(), 0);
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(area->GetElement(i, j)->Occupied(), 0);
        }
    }
    EXPECT_EQ(area->GetSelected(), area->GetElement(0, 0));
    EXPECT_EQ(host->GetRequestedMode(), modeNoValue);
}

TEST_F(TEditor, DeletingTheSelectedElementMovesTheSelectionFirst) {
    // By a click: the new empty element takes the selection.
    Put(TReArea::toolResistor, 3, 0);
    Put(TReArea::toolResistor, 3, 0);
    EXPECT_EQ(KindAt(area, 3, 0), typeid(TReEmpty));
    EXPECT_EQ(area->GetSelected(), area->GetElement(3, 0));
    EXPECT_EQ(area->GetSelected()->GetSelectedMark(), 1);
    EXPECT_EQ(host->GetRequestedMode(), modeNoValue);
    // A new element on the selected empty edge leaves nothing selected ...
    Put(TReArea::toolWire, 3, 0);
    EXPECT_EQ(area->GetSelected(), nullptr);
    // ... and the bands' values then reach nobody.
    area->SetResistance(3.0);
    area->SetEmf(3.0);
    EXPECT_EQ(area->GetElement(3, 0)->GetResistance(), 1e-12);
    // By Clear, with a battery selected.
    Put(TReArea::toolBattery, 0, 1);
    Press(ID_CLEAR);
    EXPECT_EQ(area->GetSelected(), area->GetElement(0, 0));
    EXPECT_EQ(area->GetSelected()->GetSelectedMark(), 1);
    // Clear with nothing selected.
    Put(TReArea::toolBattery, 0, 1);
    Put(TReArea::toolBattery, 0, 1);
    Put(TReArea::toolWire, 0, 1);
    ASSERT_EQ(area->GetSelected(), nullptr);
    Press(ID_CLEAR);
    EXPECT_EQ(area->GetSelected(), area->GetElement(0, 0));
}

TEST_F(TEditor, ABandChangeNeverGivesABatteryAResistanceOrAResistorAnEmf) {
    Put(TReArea::toolResistor, 3, 0);
    Step();
    ASSERT_EQ(host->GetCurrentMode(), modeResistance);
    // A battery now, its mode still pending: the resistance band still works, and the
    // hosting program sets it.
    Put(TReArea::toolBattery, 0, 1);
    ASSERT_EQ(host->GetCurrentMode(), modeResistance);
    ASSERT_TRUE(Band(ID_RESISTANCE)->CanSet());
    Band(ID_RESISTANCE)->Set(6.0);
    EXPECT_EQ(area->GetElement(0, 1)->GetResistance(), 1e-12);
    EXPECT_EQ(area->GetElement(3, 0)->GetResistance(), 1.0);
    // And the other way round.
    Step();
    ASSERT_EQ(host->GetCurrentMode(), modeEmf);
    ChooseTool(TReArea::toolChange);
    ClickCell(3, 0);
    ASSERT_TRUE(Band(ID_EMF)->CanSet());
    Band(ID_EMF)->Set(-4.0);
    EXPECT_EQ(area->GetElement(3, 0)->GetEmf(), 0.0);
    EXPECT_EQ(area->GetElement(0, 1)->GetEmf(), 1.0);
}

TEST_F(TEditor, ThePalettesChoiceReachesTheGridWithoutAWrongPayloadBox) {
    for (int tool : {TReArea::toolResistor, TReArea::toolChange, TReArea::toolWire}) {
        ChooseTool(tool);
        EXPECT_EQ(area->GetTool(), tool);
    }
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(TEditor, AFailedSolveShowsTheShortCircuitBoxAndNoReadings) {
    BuildLoop(*this);
    area->Calculate();
    ASSERT_EQ(area->IsSolved(), 1);
    ASSERT_TRUE(platform::msgbox::ShownBoxes().empty());
    // A resistance that is no number leaves the system without a solution.
    ChooseTool(TReArea::toolChange);
    ClickCell(1, 0);
    area->SetResistance(std::nan(""));
    area->Calculate();
    EXPECT_EQ(area->IsSolved(), 0);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text,
              TmpString(IDS_SHORTCIRCUIT, host->GetModule()));
}

// From the picture: a battery, a resistor, an ammeter and a wire closing a loop, clicked on the
// grid; Calculate shows the ammeter's reading above it. The resistor replaced by a wire makes
// a short circuit: the box, and the reading is gone.
TEST_F(TEditor, TheLoopsAmmeterShowsItsReadingAndAShortCircuitBringsUpTheBox) {
    BuildLoop(*this);
    // The reading stands centred above the ammeter, at most 11 pixels above its centre.
    const TPoint meter = TReGrid::Centre(1, 2);
    const auto readingInk = [&] {
        return DarkPixels(meter.x - 12, meter.y - 24, meter.x + 13, meter.y - 11);
    };
    EXPECT_EQ(readingInk(), 0);
    Press(ID_CALCULATE);
    ASSERT_EQ(area->IsSolved(), 1);
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
    EXPECT_NEAR(area->GetElement(1, 2)->Value(), 1.0, 1e-5);
    EXPECT_GT(readingInk(), 15);

    Put(TReArea::toolWire, 1, 0);
    EXPECT_EQ(KindAt(area, 1, 0), typeid(TReEmpty));
    EXPECT_EQ(readingInk(), 0);
    Put(TReArea::toolWire, 1, 0);
    EXPECT_EQ(KindAt(area, 1, 0), typeid(TReWire));
    Press(ID_CALCULATE);
    EXPECT_EQ(area->IsSolved(), 0);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    const platform::msgbox::ShownBox& box = platform::msgbox::ShownBoxes()[0];
    // "В вашей цепи короткое замыкание!\n         Удалите его и попробуйте еще."
    EXPECT_EQ(box.text,
              "\xC2 \xE2\xE0\xF8\xE5\xE9 \xF6\xE5\xEF\xE8 \xEA\xEE\xF0\xEE\xF2\xEA\xEE\xE5 "
              "\xE7\xE0\xEC\xFB\xEA\xE0\xED\xE8\xE5!\n         \xD3\xE4\xE0\xEB\xE8\xF2\xE5 "
              "\xE5\xE3\xEE \xE8 \xEF\xEE\xEF\xF0\xEE\xE1\xF3\xE9\xF2\xE5 \xE5\xF9\xE5.");
    // "Некорректная цепь"
    EXPECT_EQ(box.caption, "\xCD\xE5\xEA\xEE\xF0\xF0\xE5\xEA\xF2\xED\xE0\xFF \xF6\xE5\xEF\xFC");
    EXPECT_EQ(box.type & 0xF, unsigned(MB_OK));
    EXPECT_EQ(readingInk(), 0);
}

}  // namespace
