// The speed graphs of the three media, each with its largest speed, scale and axes: the rope
// (tension over mass per length, m/s), the solid (Young's modulus over density, km/s) and the
// gas (bulk modulus over density, m/s).
#pragma once

#include "velocity_graph.h"

class TRopeGraph : public TVelocityGraph {
  public:
    TRopeGraph(TObj* parent, double a, double b);
};

class TSolidGraph : public TVelocityGraph {
  public:
    TSolidGraph(TObj* parent, double a, double b);
};

class TGasGraph : public TVelocityGraph {
  public:
    TGasGraph(TObj* parent, double a, double b);
};
