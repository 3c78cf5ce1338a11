#include "registry/simulation_registrator.h"

#include <algorithm>
#include <vector>

#include "hostlink/simulation_exports.h"
#include "hostlink/refcount.h"
#include "registry_state.h"

namespace {

// Both are constant-initialised, so they are null before any initialiser of the module runs,
// whatever order the initialisers run in.
std::vector<TSimulationRegistrator*>* SimulationRegistry = nullptr;
TSharedRefCounter* SimulationRegistryCounter = nullptr;

// Entry index of the registry, or null.
TSimulationRegistrator* EntryAt(std::int16_t index) {
    if (!SimulationRegistry || index < 0 || std::size_t(index) >= SimulationRegistry->size()) {
        return nullptr;
    }
    return (*SimulationRegistry)[std::size_t(index)];
}

}  // namespace

namespace simulation_registry {

const std::vector<TSimulationRegistrator*>* Registry() {
    return SimulationRegistry;
}

const TSharedRefCounter* RegistryCounter() {
    return SimulationRegistryCounter;
}

}  // namespace simulation_registry

TSimulationRegistrator::TSimulationRegistrator(TCreator creator, std::int16_t resId)
    : TSimulationRegistrator(creator, resId, unstated) {}

TSimulationRegistrator::TSimulationRegistrator(TCreator creator, std::int16_t resId, int position)
    : creator(creator), resId(resId), position(position < 0 ? unstated : position) {
    Register();
}

void TSimulationRegistrator::Register() {
    if (!SimulationRegistryCounter) {
        SimulationRegistryCounter = new TSharedRefCounter;
    }
    TSharedRefCounter::TLock lock(SimulationRegistryCounter);
    if (SimulationRegistryCounter->Refs()++ == 0) {
        SimulationRegistry = new std::vector<TSimulationRegistrator*>;
        SimulationRegistry->reserve(1);
    }
    // After every registrator whose position is not greater: stated positions in order, then
    // the unstated ones in construction order.
    auto at = std::upper_bound(
        SimulationRegistry->begin(), SimulationRegistry->end(), position,
        [](int p, const TSimulationRegistrator* r) { return p < r->GetPosition(); });
    SimulationRegistry->insert(at, this);
}

TSimulationRegistrator::~TSimulationRegistrator() {
    if (!SimulationRegistryCounter) {
        return;
    }
    SimulationRegistryCounter->Lock();
    if (--SimulationRegistryCounter->Refs() == 0) {
        delete SimulationRegistry;
        SimulationRegistry = nullptr;
        delete SimulationRegistryCounter;  // unlocks
        SimulationRegistryCounter = nullptr;
        return;
    }
    // The module is going away; its entry goes too, so that nothing can reach it.
    auto& r = *SimulationRegistry;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    SimulationRegistryCounter->Unlock();
}

TSimulationWindow* CREATESIMULATIONWINDOW(std::int16_t index) {
    if (!SimulationRegistryCounter) {
        return nullptr;
    }
    TSharedRefCounter::TLock lock(SimulationRegistryCounter);
    TSimulationRegistrator* entry = EntryAt(index);
    return entry && entry->GetCreator() ? entry->GetCreator()() : nullptr;
}

std::int16_t GETSIMULATIONRESID(std::int16_t index) {
    if (!SimulationRegistryCounter) {
        return 0;
    }
    TSharedRefCounter::TLock lock(SimulationRegistryCounter);
    TSimulationRegistrator* entry = EntryAt(index);
    return entry ? entry->GetResId() : std::int16_t(0);
}

std::int16_t GETSIMULATIONSNUM() {
    if (!SimulationRegistryCounter) {
        return 0;
    }
    TSharedRefCounter::TLock lock(SimulationRegistryCounter);
    return SimulationRegistryCounter->Refs();
}
