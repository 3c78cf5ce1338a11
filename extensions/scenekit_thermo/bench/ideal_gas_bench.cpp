// One step of the ideal gas: 200 molecules of speed unit 64 in a vessel of the adiabatic
// cylinder's size, with collisions through the grid.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "scenekit_thermo/ideal_gas.h"
#include "scenekit_thermo/rect_gas_container.h"

namespace {

class TBenchVessel : public TGasContainer {
  public:
    int ContainsGas(const TPoint& p) const override {
        return p.x >= 0 && p.y >= 0 && p.x < 130 && p.y < 188;
    }
    TRect GetRoughRectGas() const override { return TRect(0, 0, 130, 188); }
    void InteractWithWalls(TGasBase::TMolecule& m) override {
        // The rectangular vessel's walls.
        if (m.x <= 0) {
            m.x = 1;
            m.vx = static_cast<std::int16_t>(std::abs(int(m.vx)));
        }
        if (m.x >= 130 * 32) {
            m.x = 129 * 32;
            m.vx = static_cast<std::int16_t>(-std::abs(int(m.vx)));
        }
        if (m.y <= 0) {
            m.y = 1;
            m.vy = static_cast<std::int16_t>(std::abs(int(m.vy)));
        }
        if (m.y >= 188 * 32) {
            m.y = 187 * 32;
            m.vy = static_cast<std::int16_t>(-std::abs(int(m.vy)));
        }
    }
};

void BM_GasStep200(benchmark::State& state) {
    std::srand(1);
    TBenchVessel vessel;
    auto* gas = new TIdealGas(&vessel, 200, 64, 4);
    for (auto _ : state) {
        gas->CalcNext();
        benchmark::DoNotOptimize(gas->molecules[0]);
    }
}
BENCHMARK(BM_GasStep200);

}  // namespace

BENCHMARK_MAIN();
