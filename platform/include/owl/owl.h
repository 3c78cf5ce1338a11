// The ObjectWindows subset in one include.
#pragma once

#include "owl/applicat.h"
#include "owl/cmdenabl.h"
#include "owl/color.h"
#include "owl/dc.h"
#include "owl/eventhan.h"
#include "owl/except.h"
#include "owl/framewin.h"
#include "owl/gdiobjec.h"
#include "owl/geometry.h"
#include "owl/module.h"
#include "owl/profile.h"
#include "owl/resid.h"
#include "owl/window.h"
#include "owl/wndresp.h"
