// Event information: what a raised event carries to the response functions bound to it.
//
// TEvInfo<T> holds the address of the raiser's value, not a copy: the value is valid only while
// TObj::RaiseEvent runs; a response function that keeps it copies it. EvInfoCast is the checked
// conversion every response function applies to its argument; it recognises the payload type
// across shared libraries (a payload raised in a module, checked in the library or another
// module).
#pragma once

#include <typeinfo>

#include "scenekit/event.h"

class TObj;

class TEvInfoBase {
  public:
    TEvInfoBase() = default;
    virtual ~TEvInfoBase();

    TObj* GetSource() const { return source; }
    TEvent GetEvent() const { return event; }

    // The type of the payload; void for information without payload.
    virtual const std::type_info& PayloadType() const;

    // Information without source and payload, for raising an event without a value.
    static TEvInfoBase defaultEvInfo;

  private:
    friend class TObj;  // RaiseEvent stamps source and event

    mutable TObj* source = nullptr;
    mutable TEvent event = TEvent::evDefault;
};

template <class T>
class TEvInfo : public TEvInfoBase {
  public:
    explicit TEvInfo(const T* data) : data(data) {}

    const T* GetData() const { return data; }
    const std::type_info& PayloadType() const override { return typeid(T); }

  private:
    const T* data;
};

namespace scenekit::detail {
// Shows "Response function gets wrong event info in <file> <line>\nTerminate ?" in a Yes/No box
// without owner and caption; Yes ends the program at once, No returns.
void ReportWrongEvInfo(const char* file, int line);
}  // namespace scenekit::detail

// The information as TEvInfo<T>, or null after the wrong-payload box was answered No. A null
// pointer is wrong information as well.
//
// One form everywhere: each source unit names itself once, as the system names it in the box,
//     namespace { constexpr const char* kSource = "..\\SOURCE\\ORBTNSET"; }
// and passes the line where the system gives one, __LINE__ otherwise:
//     EvInfoCast<int>(info, kSource, 144)        EvInfoCast<TPoint>(info, kSource, __LINE__)
template <class T>
const TEvInfo<T>* EvInfoCast(const TEvInfoBase* info, const char* file, int line) {
    if (info && info->PayloadType() == typeid(T)) {
        return static_cast<const TEvInfo<T>*>(info);
    }
    scenekit::detail::ReportWrongEvInfo(file, line);
    return nullptr;
}
