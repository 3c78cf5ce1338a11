// One full redraw of the field view's lines (force lines and equipotentials of two charges,
// drawn on a memory bitmap of the view's size) and one probe move (the two read-outs).
#include <benchmark/benchmark.h>

#include <cmath>

#include "equipotential_tracer.h"
#include "force_line_tracer.h"
#include "line_painter.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/harness.h"
#include "probe_field.h"

namespace {

constexpr int width = 382, height = 250;
// 3.5 m on the view: (382 - 100) / 500 pixels a centimetre.
constexpr int pixels = 197;

const TRect bounds(-width / 2, -height / 2, width / 2, height / 2);

TForceLineField ForceField(double q1, double q2) {
    TForceLineField f;
    f.SetQ1(q1);
    f.SetQ2(q2);
    f.halfDistance = pixels * 0.5;
    f.bounds = bounds;
    f.reach = std::hypot(width / 2 - 1, height / 2 - 1);
    return f;
}

TEquipotentialField EquiField(double q1, double q2) {
    TEquipotentialField f;
    f.q1 = q1;
    f.q2 = q2;
    f.halfDistance = pixels * 0.5;
    f.bounds = bounds;
    return f;
}

void Redraw(benchmark::State& state, double q1, double q2) {
    platform::harness::Session session;
    TMemoryDC dc;
    TBitmap bitmap(width, height, 1, 32);
    dc.SelectObject(bitmap);
    dc.SetViewportOrg(TPoint(width / 2 - 1, height / 2 - 1));
    TPen green(TColor(0, 128, 0), 1, PS_SOLID);
    TPen grey(TColor(128, 128, 128), 1, PS_SOLID);
    const TForceLineField force = ForceField(q1, q2);
    const TEquipotentialField equi = EquiField(q1, q2);
    TDCLinePainter painter(dc);
    for (auto _ : state) {
        dc.PatBlt(-width, -height, 2 * width, 2 * height, WHITENESS);
        dc.SelectObject(grey);
        TraceEquipotentials(equi, painter);
        dc.SelectObject(green);
        TraceForceLines(force, painter);
    }
    dc.RestorePen();
    dc.RestoreBitmap();
}

void BM_FullRedrawOppositeCharges(benchmark::State& state) {
    Redraw(state, 3, -3);
}
BENCHMARK(BM_FullRedrawOppositeCharges)->Unit(benchmark::kMillisecond);

void BM_FullRedrawLikeCharges(benchmark::State& state) {
    Redraw(state, 5, 5);
}
BENCHMARK(BM_FullRedrawLikeCharges)->Unit(benchmark::kMillisecond);

void BM_ProbeMove(benchmark::State& state) {
    const double metresPerPixel = 1 / (282.0 / 500 * 100);
    int i = 0;
    for (auto _ : state) {
        const TPoint p(20 + i % 300, 20 + (i / 300) % 200);
        benchmark::DoNotOptimize(
            TwoChargesReading(p, TPoint(93, 125), 3, TPoint(289, 125), -3, metresPerPixel));
        ++i;
    }
}
BENCHMARK(BM_ProbeMove);

}  // namespace

BENCHMARK_MAIN();
