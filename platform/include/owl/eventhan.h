// Response tables: a class lists the messages, commands and notifications it answers; a lookup
// searches the class's own entries first, then the tables of its bases in the order they are
// named in DEFINE_RESPONSE_TABLEn (depth first, left to right).
#pragma once

#include <cstdint>

#include "win/windows.h"

using uint = unsigned int;

// Private messages of the response tables (never posted; they only key table entries).
#define WM_OWLFIRST 0x7F00
#define WM_COMMAND_ENABLE (WM_OWLFIRST + 0)
#define WM_CHILDNOTIFY (WM_OWLFIRST + 1)
#define WM_NOTIFYATCHILD (WM_OWLFIRST + 2)

// The notification code of an entry that accepts every code of its child id.
inline constexpr uint kAnyNotifyCode = 0xFFFFFFFFu;

// A table entry of class T: the message (or private kind), the command or child id, the
// notification code, and the function that cracks WPARAM/LPARAM and calls the member.
template <class T>
struct TResponseTableEntry {
    using TDispatcher = LRESULT (*)(T& object, WPARAM wParam, LPARAM lParam);
    UINT Msg;
    UINT Id;
    UINT Code;
    TDispatcher Dispatcher;
};

// What to look for, and after a successful lookup, what to call.
class TEventInfo {
  public:
    explicit TEventInfo(UINT msg, UINT id = 0, UINT code = 0) : Msg(msg), Id(id), Code(code) {}

    const UINT Msg;
    const UINT Id;
    const UINT Code;

    // Filled by a successful Find.
    void* Object = nullptr;
    const void* Entry = nullptr;
    LRESULT (*Invoke)(void* object, const void* entry, WPARAM wParam, LPARAM lParam) = nullptr;

    bool Found() const { return Invoke != nullptr; }
};

class TEventHandler {
  public:
    virtual ~TEventHandler() = default;

    // Searches this object's response table chain; true when an entry matched.
    virtual bool Find(TEventInfo& info);
    // Calls the entry that Find matched.
    LRESULT Dispatch(TEventInfo& info, WPARAM wParam, LPARAM lParam);

  protected:
    // Searches one table of class T for the entry; binds it to object on success.
    template <class T>
    static bool SearchEntries(const TResponseTableEntry<T>* entries, T* object, TEventInfo& info) {
        for (const TResponseTableEntry<T>* e = entries; e->Dispatcher; ++e) {
            if (e->Msg == info.Msg && e->Id == info.Id &&
                (e->Code == info.Code || e->Code == kAnyNotifyCode)) {
                info.Object = object;
                info.Entry = e;
                info.Invoke = &InvokeEntry<T>;
                return true;
            }
        }
        return false;
    }

  private:
    template <class T>
    static LRESULT InvokeEntry(void* object, const void* entry, WPARAM wParam, LPARAM lParam) {
        const auto* e = static_cast<const TResponseTableEntry<T>*>(entry);
        return e->Dispatcher(*static_cast<T*>(object), wParam, lParam);
    }
};

namespace platform::owl {
// A process-wide message number for a name (the same name gives the same number).
UINT RegisteredMessage(const char* name);
}  // namespace platform::owl

// Inside the class: declares the table and its lookup.
#define DECLARE_RESPONSE_TABLE(cls)                      \
  private:                                               \
    using TMyClass = cls;                                \
    static const TResponseTableEntry<cls> OwlEntries_[]; \
                                                         \
  public:                                                \
    bool Find(TEventInfo& eventInfo) override;           \
                                                         \
  private:                                               \
    using OwlResponseTableEnd_ = void

#define OWL_FIND_BEGIN_(cls)                                                   \
    bool cls::Find(TEventInfo& eventInfo) {                                    \
        if (TEventHandler::SearchEntries<cls>(OwlEntries_, this, eventInfo)) { \
            return true;                                                       \
        }

#define OWL_TABLE_BEGIN_(cls) const TResponseTableEntry<cls> cls::OwlEntries_[] = {
#define DEFINE_RESPONSE_TABLE(cls) \
    OWL_FIND_BEGIN_(cls)           \
    return false;                  \
    }                              \
    OWL_TABLE_BEGIN_(cls)

#define DEFINE_RESPONSE_TABLE1(cls, base1) \
    OWL_FIND_BEGIN_(cls)                   \
    return base1::Find(eventInfo);         \
    }                                      \
    OWL_TABLE_BEGIN_(cls)

#define DEFINE_RESPONSE_TABLE2(cls, base1, base2)            \
    OWL_FIND_BEGIN_(cls)                                     \
    return base1::Find(eventInfo) || base2::Find(eventInfo); \
    }                                                        \
    OWL_TABLE_BEGIN_(cls)

#define DEFINE_RESPONSE_TABLE3(cls, base1, base2, base3)                               \
    OWL_FIND_BEGIN_(cls)                                                               \
    return base1::Find(eventInfo) || base2::Find(eventInfo) || base3::Find(eventInfo); \
    }                                                                                  \
    OWL_TABLE_BEGIN_(cls)

#define DEFINE_RESPONSE_TABLE4(cls, base1, base2, base3, base4)                          \
    OWL_FIND_BEGIN_(cls)                                                                 \
    return base1::Find(eventInfo) || base2::Find(eventInfo) || base3::Find(eventInfo) || \
           base4::Find(eventInfo);                                                       \
    }                                                                                    \
    OWL_TABLE_BEGIN_(cls)

#define END_RESPONSE_TABLE \
    { 0, 0, 0, nullptr }   \
    }
