// Readers of the custom resources that keep a module's geometry and constants, keyed by the id
// of the object or control that uses them. Fixed-layout types raise TXInvalidStruct when the
// resource is missing or shorter than its layout; text types may be absent.
#pragma once

#include <cstdint>
#include <string>

#include "hostlink/invalid_struct.h"
#include "hostlink/resource_ids.h"
#include "owl/color.h"
#include "owl/geometry.h"

class TModule;

TRect LoadRect(int id, TModule* module);    // 2002: left, top, right, bottom (int16)
TPoint LoadPoint(int id, TModule* module);  // 2003: x, y (int16)
TSize LoadSize(int id, TModule* module);    // 2004: cx, cy (int16)
// 2005: red, green, blue as uint16 of which the low bytes are used.
TColor LoadColor(int id, TModule* module);
std::int16_t LoadInt(int id, TModule* module);  // 2006
// 2007: a real number as text (C locale); "Can't find." when missing, 0.0 when unreadable.
double LoadFloat(int id, TModule* module);
// Texts up to the first NUL or the end of the resource; empty when missing.
std::string LoadSimId(int id, TModule* module);      // 2000
std::string LoadCopyright(int id, TModule* module);  // 2001
std::string LoadName(int id, TModule* module);       // 2008
// The size of a bitmap resource; 1 x 1 (after MakeBitmap's message box) when it is missing.
TSize LoadBitmapSize(int id, TModule* module);
