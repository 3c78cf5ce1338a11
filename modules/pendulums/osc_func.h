// TOscFuncX and TOscFuncV: the deflection and the velocity of the graph's model as functions of
// time, for its curves.
#pragma once

#include "scenekit/func.h"

class TPendulumsGraph;

class TOscFuncX : public TFuncBase<double, double> {
  public:
    explicit TOscFuncX(const TPendulumsGraph* graph) : graph(graph) {}
    ~TOscFuncX() override;
    // Degrees or centimetres.
    double operator()(double t) const override;

  private:
    const TPendulumsGraph* graph;
};

class TOscFuncV : public TFuncBase<double, double> {
  public:
    explicit TOscFuncV(const TPendulumsGraph* graph) : graph(graph) {}
    ~TOscFuncV() override;
    // 0.1 m/s.
    double operator()(double t) const override;

  private:
    const TPendulumsGraph* graph;
};
