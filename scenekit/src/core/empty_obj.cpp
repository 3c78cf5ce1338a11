/*
 * Gives a decoration that draws nothing, as a base for objects without a picture.
 */
#include "scenekit/empty_obj.h"

TEmptyObj::TEmptyObj(TObj* parent, const TPoint& refPoint) : TRgnDecoration(parent, refPoint) {}

void TEmptyObj::Show(TDC&) const {}
