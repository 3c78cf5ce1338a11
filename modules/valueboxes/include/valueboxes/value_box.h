// TSingleValueBox: a read-out showing one number through a printf format written in markup,
// aligned left, centred or right in the box; it takes new numbers from a TEvInfo<double> event.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "owl/color.h"
#include "owl/geometry.h"
#include "scenekit/output_box.h"

class TDC;
class TEvInfoBase;
class TObjWindow;

class TSingleValueBox : public TOutputBox {
  public:
    // alignment: 'L', 'C' or 'R' in either case; anything else draws nothing. format: one
    // floating-point conversion in markup text.
    TSingleValueBox(TObjWindow* parent, int id, const TRect& rect, char alignment,
                    std::string format, double value, TColor colour);
    ~TSingleValueBox() override;

    // Stores the value and redraws the box at once.
    void SetValue(double v);
    double GetValue() const { return value; }
    const std::string& GetFormat() const { return format; }
    // The capacity of the text buffer: the format's length + 20 characters, the NUL included.
    std::size_t GetBufferSize() const { return buffer.size(); }
    // The text of the last drawing, cut to the buffer.
    const char* GetText() const { return buffer.data(); }

    // Response function for a TEvInfo<double> link; ignored outside the box's modes.
    void RfSetValue(const TEvInfoBase* info);

    void DrawOutputText(TDC& dc) const override;

  private:
    char alignment;
    std::string format;
    double value;
    mutable std::vector<char> buffer;
    TColor colour;
};
