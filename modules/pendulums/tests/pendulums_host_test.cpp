// The two oscillation hosts in one process, built from the module's own classes: the exports,
// the opening modes, the run with its end, pause and reset, the curves' sampling while a band is
// dragged and after, the period measured from the picture, the read-out's damping time, the
// energy bars, the smear of every moving picture and the two simulations side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "body_window.h"
#include "hostlink/colour.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_frame_base.h"
#include "osc_bar_chart.h"
#include "osc_bar_chart_graph.h"
#include "osc_values.h"
#include "pend_window.h"
#include "pendulums_graph.h"
#include "pendulums_host.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "owl/module.h"
#include "scenekit/arrow_thin.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/graph_curve.h"
#include "scenekit/graph_marker.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/obj_check_box.h"
#include "win/windows.h"

namespace {

namespace harness = platform::harness;

constexpr double pi = 3.141592653589793;

class TRecorder : public TControlChangeListener {
  public:
    void CompleteProcess(TSimulationWindow*) override { ++completions; }
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

    int completions = 0;
};

// A window's client pixels as the screen shows them.
std::vector<COLORREF> Pixels(HWND hwnd, int width, int height) {
    std::vector<COLORREF> p;
    p.reserve(std::size_t(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.push_back(harness::GetWindowPixel(hwnd, x, y));
        }
    }
    return p;
}

// The first differing pixel, as "x y", or empty.
std::string FirstDifference(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b,
                            int width) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return std::to_string(int(i) % width) + " " + std::to_string(int(i) / width);
        }
    }
    return a.size() == b.size() ? "" : "size";
}

class PendulumsHost : public ::testing::Test {
  protected:
    // The light colour set, as the hosting program's environment chooses it.
    void SetUp() override { TColour::SetCustomColorsSet(0); }
    void TearDown() override {
        for (TSimulationFrameBase* f : frames) {
            delete f;
        }
        frames.clear();
        harness::PumpUntilIdle();
        platform::msgbox::Reset();
    }

    // The host in a frame of its own at (x, 0) of the screen, set up and shown.
    template <class THost>
    THost* Open(int x = 0) {
        auto* host = new THost();
        auto* frame = new TSimulationFrameBase(nullptr, "pendulums", host, true);
        frame->Attr.X = x;
        frame->Attr.Y = 0;
        host->controlChangeListener = &recorder;
        host->frame = frame;
        frame->Create();
        frames.push_back(frame);
        harness::PumpUntilIdle();
        return host;
    }

    // The object window with the id among the host's windows and theirs.
    static TObjWindowBase* FindWindow(TObjWindowBase* w, int id) {
        for (TObjWindowBase* child : w->GetChildWindows()) {
            if (child->GetId() == id) {
                return child;
            }
            if (TObjWindowBase* found = FindWindow(child, id)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static T* Find(TPendulumsHost* host, int id) {
        return dynamic_cast<T*>(FindWindow(host, id));
    }

    static TPendulumsGraph* Graph(TPendulumsHost* host) {
        return Find<TPendulumsGraph>(host, ID_GRAPH);
    }

    // A click on an object window's middle.
    static void ClickOn(TPendulumsHost* host, int id) {
        auto* w = dynamic_cast<TWindow*>(FindWindow(host, id));
        ASSERT_NE(w, nullptr) << id;
        RECT r;
        ::GetClientRect(w->GetHandle(), &r);
        harness::Click(w->GetHandle(), POINT{r.right / 2, r.bottom / 2});
        harness::PumpUntilIdle();
    }

    static void Steps(TPendulumsHost* host, int n) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            harness::PumpUntilIdle();
        }
    }

    harness::Session session;
    TRecorder recorder;
    std::vector<TSimulationFrameBase*> frames;
};

TEST_F(PendulumsHost, TheModuleExportsThePendulumThenTheSpring) {
    HINSTANCE module = LoadLibrary(PENDULUMS_MODULE);
    ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
    namespace exports = lab::simulation_exports;
    auto getNum = reinterpret_cast<exports::TGetNum>(GetProcAddress(module, exports::getNum));
    auto getResId = reinterpret_cast<exports::TGetResId>(GetProcAddress(module, exports::getResId));
    auto create =
        reinterpret_cast<exports::TCreateWindow>(GetProcAddress(module, exports::createWindow));
    ASSERT_TRUE(getNum && getResId && create);
    EXPECT_EQ(getNum(), 2);
    EXPECT_EQ(getResId(0), IDSIM_PENDULUM);
    EXPECT_EQ(getResId(1), IDSIM_SPRING);
    const std::uint32_t modes[] = {0x18, 0x28};
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TSimulationWindow> w(create(i));
        ASSERT_NE(w, nullptr);
        auto* host = dynamic_cast<THostWindow*>(w.get());
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->GetCurrentMode().Bits(), modes[i]);
        EXPECT_EQ(w->Size().cx, 400);
        EXPECT_EQ(w->Size().cy, 380);
    }
    FreeLibrary(module);
}

TEST_F(PendulumsHost, EachHostOpensChoosingItsParameters) {
    struct TCase {
        TPendulumsHost* host;
        TMode kind;
        int deflectionBox;
        int pendulum;
    };
    const TCase cases[] = {{Open<TPendulumsHostPend>(), modePendulum, ID_PHISWITCH, 1},
                           {Open<TPendulumsHostBody>(420), modeSpring, ID_XSWITCH, 0}};
    for (const TCase& c : cases) {
        EXPECT_EQ(c.host->GetCurrentMode(), c.kind | modeInit);
        EXPECT_EQ(c.host->isPendulum, c.pendulum);
        auto* run = Find<TObjWindowBase>(c.host, ID_RUN);
        auto* stop = Find<TObjWindowBase>(c.host, ID_STOP);
        auto* init = Find<TObjWindowBase>(c.host, ID_INIT);
        ASSERT_TRUE(run && stop && init);
        EXPECT_TRUE(run->WorksNow());
        EXPECT_FALSE(stop->WorksNow());
        EXPECT_TRUE(init->IsGrayed());
        auto* deflection = Find<TObjCheckBox>(c.host, c.deflectionBox);
        auto* velocity = Find<TObjCheckBox>(c.host, ID_VSWITCH);
        ASSERT_TRUE(deflection && velocity);
        EXPECT_EQ(deflection->Get(), 1);
        EXPECT_EQ(velocity->Get(), 0);
        EXPECT_FALSE(deflection->IsGrayed());
        // The read-out starts with the model's values.
        EXPECT_EQ(c.host->valuesBox->GetValues().time, 0.0);
        EXPECT_NEAR(c.host->valuesBox->GetValues().deflection, 20.0, 1e-9);
        // The bar chart shows the start energy before any event.
        EXPECT_EQ(c.host->barChart->graph->potential, c.pendulum ? 88 : 50);
        EXPECT_EQ(c.host->barChart->graph->kinetic, 0);
    }
}

TEST_F(PendulumsHost, ARunEndsAfterThirteenSecondsOnceBackInTheChoice) {
    auto* host = Open<TPendulumsHostPend>();
    TPendulumsGraph* graph = Graph(host);
    ClickOn(host, ID_RUN);
    Steps(host, 1);
    EXPECT_EQ(host->GetCurrentMode(), modePendulum | modeRun);
    // The run button's own step made the mode current; time starts with the next.
    const double start = graph->GetTime();
    Steps(host, 260 - int(std::lround(start / 0.05)));
    EXPECT_NEAR(graph->GetTime(), 13.0, 1e-9);
    EXPECT_EQ(recorder.completions, 0);
    EXPECT_TRUE(Find<TObjWindowBase>(host, ID_XSWITCH + 1)->IsGrayed());
    Steps(host, 1);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(graph->GetTime(), 0.0);
    EXPECT_EQ(host->GetCurrentMode(), modePendulum | modeInit);
    EXPECT_EQ(host->processMode, modeRun);
    Steps(host, 20);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(graph->GetTime(), 0.0);
    EXPECT_EQ(host->valuesBox->GetValues().time, 0.0);
}

TEST_F(PendulumsHost, StopAndRunContinueTheTimeAndTheChoiceStartsAgain) {
    auto* host = Open<TPendulumsHostBody>();
    TPendulumsGraph* graph = Graph(host);
    ClickOn(host, ID_RUN);
    Steps(host, 21);
    const double reached = graph->GetTime();
    EXPECT_GT(reached, 0.9);
    ClickOn(host, ID_STOP);
    // A stop asked for stops the clock before the mode is current.
    Steps(host, 10);
    EXPECT_EQ(graph->GetTime(), reached);
    EXPECT_EQ(host->GetCurrentMode(), modeSpring | modeStop);
    EXPECT_FALSE(Find<TObjWindowBase>(host, ID_INIT)->IsGrayed());
    EXPECT_EQ(host->valuesBox->GetValues().time, reached);
    ClickOn(host, ID_RUN);
    Steps(host, 5);
    EXPECT_NEAR(graph->GetTime(), reached + 4 * 0.05, 1e-9);
    ClickOn(host, ID_INIT);
    EXPECT_EQ(graph->GetTime(), 0.0);
    Steps(host, 3);
    EXPECT_EQ(graph->GetTime(), 0.0);
    EXPECT_EQ(host->GetCurrentMode(), modeSpring | modeInit);
    EXPECT_EQ(host->valuesBox->GetValues().time, 0.0);
    EXPECT_NEAR(host->valuesBox->GetValues().deflection, 20.0, 1e-9);
    EXPECT_EQ(recorder.completions, 0);
}

// While a band is dragged the curves follow with a point every 3 pixels; the released value,
// a curve switched on and the opening curve have a point every pixel.
TEST_F(PendulumsHost, AReleasedBandLeavesFineCurves) {
    auto* host = Open<TPendulumsHostPend>();
    TPendulumsGraph* graph = Graph(host);
    auto* band = Find<TFloatingBand>(host, ID_LENGTH);
    ASSERT_NE(band, nullptr);
    const std::size_t fine = graph->GetCurveX()->GetPositions().size();
    EXPECT_GE(fine, 330u);
    EXPECT_LE(fine, 333u);

    band->SetPosition(100, TEvent::evChoice);
    const std::size_t coarse = graph->GetCurveX()->GetPositions().size();
    EXPECT_GE(coarse, 110u);
    EXPECT_LE(coarse, 113u);
    // The picture and the read-out wait for the release.
    EXPECT_EQ(Find<TPendWindow>(host, ID_PENDWINDOW)->GetState().length, 130);
    EXPECT_NEAR(host->valuesBox->GetValues().period, 2.2873, 1e-4);

    band->SetPosition(100, TEvent::evSet);
    EXPECT_EQ(graph->GetCurveX()->GetPositions().size(), fine);
    EXPECT_EQ(Find<TPendWindow>(host, ID_PENDWINDOW)->GetState().length, 100);
    EXPECT_NEAR(host->valuesBox->GetValues().period, 2 * pi * std::sqrt(1.0 / 9.81), 1e-4);
    EXPECT_NEAR(graph->GetCurveX()->GetValOf(2 * pi * std::sqrt(1.0 / 9.81)), 20.0, 0.05);

    // The hidden velocity curve is left alone, and switched on it is fine at the new length.
    ClickOn(host, ID_VSWITCH);
    EXPECT_TRUE(graph->GetCurveV()->WorksNow());
    EXPECT_EQ(graph->GetCurveV()->GetPositions().size(), fine);
    EXPECT_NEAR(graph->GetCurveV()->GetValOf(0.5), graph->GetModel().Velocity(0.5), 0.05);
}

// The bob's centre as the picture shows it: the middle of its blue pixels.
bool BlueCentre(HWND hwnd, int width, int height, double& cx, double& cy) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (harness::GetWindowPixel(hwnd, x, y) == RGB(0, 0, 255)) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    if (n == 0) {
        return false;
    }
    cx = sx / n;
    cy = sy / n;
    return true;
}

// Undamped, the bob comes back to its start after a period, and the period measured from the
// picture is 2 pi sqrt(L / g) (the weight's likewise with 2 pi sqrt(m / k)).
TEST_F(PendulumsHost, ThePeriodMeasuredFromThePictureIsThatOfTheFormula) {
    struct TCase {
        bool pendulum;
        double period;
    };
    const TCase cases[] = {{true, 2 * pi * std::sqrt(1.30 / 9.81)},
                           {false, 2 * pi * std::sqrt(0.5 / 5)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.pendulum ? "pendulum" : "spring");
        TPendulumsHost* host = c.pendulum ? static_cast<TPendulumsHost*>(Open<TPendulumsHostPend>())
                                          : Open<TPendulumsHostBody>(420);
        auto* picture = Find<TBufWindow>(host, c.pendulum ? ID_PENDWINDOW : ID_BODYWINDOW);
        ASSERT_NE(picture, nullptr);
        const HWND hwnd = picture->GetHandle();
        const int w = picture->Width(), h = picture->Height();
        double x0, y0;
        ASSERT_TRUE(BlueCentre(hwnd, w, h, x0, y0));
        ClickOn(host, ID_RUN);
        Steps(host, 1);
        TPendulumsGraph* graph = Graph(host);
        // Step until one period has passed; the closest return gives the measured period.
        double best = 1e9, bestTime = 0;
        const int steps = int(c.period / 0.05) + 3;
        double firstPeriodX = 0, firstPeriodY = 0;
        for (int i = 0; i < steps; ++i) {
            Steps(host, 1);
            double x, y;
            ASSERT_TRUE(BlueCentre(hwnd, w, h, x, y));
            const double t = graph->GetTime();
            const double d = std::hypot(x - x0, y - y0);
            if (t > c.period / 2 && d < best) {
                best = d;
                bestTime = t;
                firstPeriodX = x;
                firstPeriodY = y;
            }
        }
        EXPECT_LE(best, 1.0) << firstPeriodX << " " << firstPeriodY;
        EXPECT_NEAR(bestTime, c.period, 0.05);
    }
}

// After running steps each moving picture equals a full repaint of the same state.
TEST_F(PendulumsHost, RunningPicturesLeaveNoTrails) {
    for (int pendulum = 1; pendulum >= 0; --pendulum) {
        SCOPED_TRACE(pendulum ? "pendulum" : "spring");
        TPendulumsHost* host = pendulum ? static_cast<TPendulumsHost*>(Open<TPendulumsHostPend>())
                                        : Open<TPendulumsHostBody>(420);
        // Friction, the stiffest spring or the shortest thread, and both curves.
        Find<TFloatingBand>(host, pendulum ? ID_BPENDULUM : ID_BSPRING)
            ->SetPosition(0.3, TEvent::evSet);
        if (pendulum) {
            Find<TFloatingBand>(host, ID_LENGTH)->SetPosition(80, TEvent::evSet);
        } else {
            Find<TFloatingBand>(host, ID_STIFFNESS)->SetPosition(10, TEvent::evSet);
        }
        ClickOn(host, ID_VSWITCH);
        ClickOn(host, ID_RUN);
        TBufWindow* windows[] = {Find<TBufWindow>(host, pendulum ? ID_PENDWINDOW : ID_BODYWINDOW),
                                 Graph(host), host->valuesBox, host->barChart->graph};
        for (int k : {7, 13, 29, 50}) {
            Steps(host, k);
            for (TBufWindow* w : windows) {
                ASSERT_NE(w, nullptr);
                const std::vector<COLORREF> stepped =
                    Pixels(w->GetHandle(), w->Width(), w->Height());
                w->ShowAll();
                harness::PumpUntilIdle();
                const std::vector<COLORREF> repainted =
                    Pixels(w->GetHandle(), w->Width(), w->Height());
                EXPECT_EQ(FirstDifference(stepped, repainted, w->Width()), "")
                    << "window " << w->GetId() << " after " << k;
            }
        }
    }
}

// Each step copies to the screen the whole box of the spring-force label it drew.
TEST_F(PendulumsHost, TheSpringForceLabelIsCopiedWhole) {
    auto* host = Open<TPendulumsHostBody>();
    auto* body = Find<TBodyWindow>(host, ID_BODYWINDOW);
    ASSERT_NE(body, nullptr);
    const std::string label = host->GetModule()->LoadString(IDS_FORCELABEL);
    // From one displacement to another, for the stiffest spring.
    const double moves[][2] = {{0, -20}, {20, -20}, {-20, 20}, {0, 20}, {7, -11.5}, {-3, 4}};
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << move[0] << " to " << move[1]);
        const TPendulumsState from{move[0], 0, 10, 130};
        const TEvInfo<TPendulumsState> fromInfo(&from);
        body->RfState(&fromInfo);
        const TPendulumsState to{move[1], 0, 10, 130};
        const TEvInfo<TPendulumsState> toInfo(&to);
        TObj::TObjDCPtr dc(body);
        body->RfState(&toInfo);
        const int wx = TBodyWindow::WeightX(move[1]);
        const TPoint v = body->GetForceArrow()->GetVector();
        const TRect box = GetMetaTextBox(*dc, TPoint(wx - 20 + v.x, 90 + v.y), label.c_str(),
                                         TA_CENTER | TA_BOTTOM);
        ASSERT_FALSE(box.IsEmpty());
        for (int py = box.top; py < box.bottom; ++py) {
            for (int px = box.left; px < box.right; ++px) {
                bool copied = body->IsWholeUpdated();
                for (int i = 0; i < body->GetUpdatedRectCount(); ++i) {
                    copied = copied || body->GetUpdatedRect(i).Contains(TPoint(px, py));
                }
                ASSERT_TRUE(copied) << px << " " << py;
            }
        }
    }
}

// 0 % shows no coloured pixel, 100 % and more fill the grid's 99 inner columns.
TEST_F(PendulumsHost, TheEnergyBarsShowTheirPercentInsideTheirOutline) {
    auto* host = Open<TPendulumsHostBody>();
    TOscBarChart* chart = host->barChart;
    const HWND hwnd = chart->graph->GetHandle();
    struct TCase {
        std::int16_t potential, kinetic;
        int red, blue;
    };
    const TCase cases[] = {{0, 100, 0, 99}, {100, 0, 99, 0}, {130, 1, 99, 0}, {50, 25, 49, 24}};
    for (const TCase& c : cases) {
        const TOscBarChart::TState state{c.potential, c.kinetic};
        const TEvInfo<TOscBarChart::TState> info(&state);
        chart->RfEnergies(&info);
        harness::PumpUntilIdle();
        int red = 0, blue = 0, redRows = 0;
        for (int x = 0; x < 140; ++x) {
            int column = 0;
            for (int y = 0; y < 50; ++y) {
                const COLORREF p = harness::GetWindowPixel(hwnd, x, y);
                column += p == RGB(255, 0, 0);
                blue += p == RGB(0, 0, 255) && x > 0;
            }
            red += column > 0;
            redRows = std::max(redRows, column);
        }
        int blueColumns = 0;
        for (int x = 0; x < 140; ++x) {
            for (int y = 0; y < 50; ++y) {
                if (harness::GetWindowPixel(hwnd, x, y) == RGB(0, 0, 255)) {
                    ++blueColumns;
                    break;
                }
            }
        }
        EXPECT_EQ(red, c.red) << c.potential;
        EXPECT_EQ(blueColumns, c.blue) << c.kinetic;
        if (c.red) {
            // Rows 4 to 13 of the graph inside the outline rows 3 and 14.
            EXPECT_EQ(redRows, 10);
        }
    }
}

// tau of -10 and -1 print the infinite text, -0.5 a number; the same stored deflection is an
// angle in the pendulum and a displacement in the spring.
TEST_F(PendulumsHost, TheReadOutShowsInfiniteDampingTimesAsText) {
    auto* host = Open<TPendulumsHostPend>();
    TOscValues* box = host->valuesBox;
    auto tauLine = [&](double tau) {
        const TOscValues::TState s{0, tau, 2, 0, 20};
        const TEvInfo<TOscValues::TState> info(&s);
        box->RfValues(&info);
        harness::PumpUntilIdle();
        std::vector<COLORREF> p;
        for (int y = 20; y < 36; ++y) {
            for (int x = 4; x < 95; ++x) {
                p.push_back(harness::GetWindowPixel(box->GetHandle(), x, y));
            }
        }
        return p;
    };
    const auto undamped = tauLine(-10);
    EXPECT_EQ(tauLine(-1.0), undamped);
    EXPECT_NE(tauLine(-0.5), undamped);
    EXPECT_NE(tauLine(1.0), undamped);
    // Switched off, the line goes.
    box->tauSwitch.SetState(0);
    harness::PumpUntilIdle();
    const auto off = tauLine(-10);
    EXPECT_NE(off, undamped);
    EXPECT_EQ(tauLine(3.0), off);
}

TEST_F(PendulumsHost, AWrongPayloadIsReportedAndChangesNothing) {
    auto* host = Open<TPendulumsHostPend>();
    const double period = host->initialValues.period;
    const int wrong = 3;
    platform::msgbox::QueueAnswers({IDNO, IDNO});
    const TEvInfo<int> info(&wrong);
    host->RfValues(&info);
    host->barChart->RfEnergies(&info);
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind("Response function gets wrong event info in pendulums ", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(boxes[1].text.rfind("Response function gets wrong event info in OSCCHART ", 0), 0u)
        << boxes[1].text;
    EXPECT_EQ(host->initialValues.period, period);
    EXPECT_EQ(host->barChart->graph->potential, 88);
}

// Opened side by side in one process the two simulations keep to their own kind.
TEST_F(PendulumsHost, TheTwoSimulationsSideBySideDoNotDisturbEachOther) {
    auto* pendulum = Open<TPendulumsHostPend>();
    auto* spring = Open<TPendulumsHostBody>(420);
    TPendulumsGraph* pg = Graph(pendulum);
    TPendulumsGraph* sg = Graph(spring);
    EXPECT_EQ(pg->GetModel().isPendulum, 1);
    EXPECT_EQ(sg->GetModel().isPendulum, 0);
    auto* body = Find<TBodyWindow>(spring, ID_BODYWINDOW);
    const auto still = Pixels(body->GetHandle(), body->Width(), body->Height());

    ClickOn(pendulum, ID_RUN);
    for (int i = 0; i < 30; ++i) {
        pendulum->DoStep(1);
        spring->DoStep(1);
        harness::PumpUntilIdle();
    }
    EXPECT_GT(pg->GetTime(), 1.0);
    EXPECT_EQ(sg->GetTime(), 0.0);
    EXPECT_EQ(spring->GetCurrentMode(), modeSpring | modeInit);
    EXPECT_EQ(Pixels(body->GetHandle(), body->Width(), body->Height()), still);
    EXPECT_NEAR(spring->valuesBox->GetValues().period, 1.9869, 1e-4);
    EXPECT_NEAR(pendulum->valuesBox->GetValues().period, 2.2873, 1e-4);

    // A band of the spring changes the spring only.
    Find<TFloatingBand>(spring, ID_STIFFNESS)->SetPosition(10, TEvent::evSet);
    EXPECT_NEAR(spring->valuesBox->GetValues().period, 2 * pi * std::sqrt(0.05), 1e-4);
    EXPECT_NEAR(pendulum->valuesBox->GetValues().period, 2.2873, 1e-4);
    EXPECT_EQ(Find<TPendWindow>(pendulum, ID_PENDWINDOW)->GetState().stiffness, 5);
    EXPECT_EQ(Find<TFloatingBand>(pendulum, ID_STIFFNESS), nullptr);
}

}  // namespace
