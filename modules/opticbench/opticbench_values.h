// TOpticbenchValues: the read-out of the two-lens bench: the object and image distances of both
// lenses and the magnifications, with their infinite forms when an image lies at infinity.
#pragma once

#include <string>

#include "scenekit/output_box.h"

class TOpticbenchValues : public TOutputBox {
  public:
    // The payload of evValues; distances in mm.
    struct TValues {
        double s1;
        double s2;
        double s1Prime;
        double s2Prime;
        double g1;
        double g2;
        double g;
    };

    // An image distance from this on, or a system magnification from gInfinity on, shows "inf".
    static constexpr double sInfinity = 5000;
    static constexpr double gInfinity = 150;

    explicit TOpticbenchValues(TObjWindow* parent);

    // TEvInfo<TValues>: copies the values and redraws.
    void RfValues(const TEvInfoBase* info);
    void DrawOutputText(TDC& dc) const override;

    const TValues& GetValues() const { return values; }
    // The items drawn for the values, in drawing order: the formatted markup texts.
    std::string GetItemText(int item) const;
    static constexpr int itemCount = 7;

  private:
    // Formats in the order s1, s2, s'1, s'2, G1, G2, G, then their "inf" forms s2 .. G.
    std::string formats[13];
    TPoint points[itemCount];
    TValues values;
};

// The record of the bench from the lens and image positions; g2 is 1 when s2 is 0 (in
// bench_scheme.cpp, with the rest of the model).
TOpticbenchValues::TValues BenchValues(double x1, double x2, double image1X, double image2X);
