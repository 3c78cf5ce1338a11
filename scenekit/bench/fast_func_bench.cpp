// Fast tables against direct evaluation: the lookup and the quadratic estimate over a spread
// of arguments, and the cost of building a table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "scenekit/fast_func.h"
#include "scenekit/fast_func_square.h"
#include "scenekit/func_direct.h"

namespace {

// A damped oscillation, as a plot of a deflection samples it.
double Deflection(double t) {
    return std::exp(-0.3 * t) * std::cos(6.0 * t + 0.4) * std::sqrt(1.0 + t);
}

std::vector<double> Arguments() {
    std::vector<double> xs;
    for (int i = 0; i < 4096; ++i) {
        xs.push_back(10.0 * ((i * 2654435761u) % 4096) / 4096.0);
    }
    return xs;
}

template <class F>
void Evaluate(benchmark::State& state, const F& f) {
    const std::vector<double> xs = Arguments();
    for (auto _ : state) {
        double sum = 0;
        for (double x : xs) {
            sum += f(x);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(xs.size()));
}

void BM_DirectFunc(benchmark::State& state) {
    Evaluate(state, TDirectFunc<double, double>(&Deflection));
}

void BM_FastFunc(benchmark::State& state) {
    Evaluate(state, TFastFunc(&Deflection, 0, 10, 0.001));
}

void BM_SquareFastFunc(benchmark::State& state) {
    Evaluate(state, TSquareFastFunc(&Deflection, 0, 10, 0.01));
}

void BM_SquareFastFuncBuild(benchmark::State& state) {
    for (auto _ : state) {
        TSquareFastFunc table(&Deflection, 0, 10, 0.01);
        benchmark::DoNotOptimize(table.GetSlope(1));
    }
}

BENCHMARK(BM_DirectFunc);
BENCHMARK(BM_FastFunc);
BENCHMARK(BM_SquareFastFunc);
BENCHMARK(BM_SquareFastFuncBuild);

}  // namespace
