/*
 * Registers each handler with its host, where TObj::SetupObj() later finds it by its source id.
 */
#include "scenekit/ev_handler.h"

#include "classlib/checks.h"
#include "scenekit/host_window.h"

TEvHandlerBase::TEvHandlerBase(THostWindow* host, int sourceId, TEvent events)
    : sourceId(std::int16_t(sourceId)), events(events) {
    PRECONDITION(host, "host");
    host->RegisterEvHandler(this);
}

TEvHandlerBase::~TEvHandlerBase() = default;
