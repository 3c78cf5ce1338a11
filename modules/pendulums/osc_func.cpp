#include "osc_func.h"

#include "pendulums_graph.h"

TOscFuncX::~TOscFuncX() = default;

double TOscFuncX::operator()(double t) const {
    return graph->GetModel().Deflection(t);
}

TOscFuncV::~TOscFuncV() = default;

double TOscFuncV::operator()(double t) const {
    return graph->GetModel().Velocity(t);
}
