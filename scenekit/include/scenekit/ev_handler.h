// Event handlers: one binding of the events of the objects with a source id to a response
// function of a receiver. A handler registers itself with the host when it is made; the host
// owns and deletes it. At set-up it is bound to every object bearing its source id.
#pragma once

#include <cstdint>

#include "scenekit/event.h"

class THostWindow;
class TEvInfoBase;

class TEvHandlerBase {
  public:
    // Registers with the host (THostWindow::RegisterEvHandler); the host must not be set up.
    TEvHandlerBase(THostWindow* host, int sourceId, TEvent events);
    virtual ~TEvHandlerBase();
    TEvHandlerBase(const TEvHandlerBase&) = delete;
    TEvHandlerBase& operator=(const TEvHandlerBase&) = delete;

    // Called by TObj::RaiseEvent for an event that meets GetEvents.
    virtual void Receive(const TEvInfoBase* info) = 0;

    int GetSourceId() const { return sourceId; }
    TEvent GetEvents() const { return events; }

  private:
    std::int16_t sourceId;
    TEvent events;
};

// Calls receiver->*response (by convention named Rf...) with the event information.
template <class T>
class TEvHandler : public TEvHandlerBase {
  public:
    using TResponse = void (T::*)(const TEvInfoBase*);

    TEvHandler(THostWindow* host, int sourceId, TEvent events, T* receiver, TResponse response)
        : TEvHandlerBase(host, sourceId, events), receiver(receiver), response(response) {}

    void Receive(const TEvInfoBase* info) override { (receiver->*response)(info); }

  private:
    T* receiver;
    TResponse response;
};
