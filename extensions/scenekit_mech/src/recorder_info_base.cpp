#include "scenekit_mech/recorder_info_base.h"

#include "classlib/checks.h"
#include "scenekit/obj.h"
#include "scenekit_mech/process_recorder_host.h"

TRecorderInfoBase::TRecorderInfoBase(TObj* object, int _size)
    : size(static_cast<std::int16_t>(_size)) {
    auto* host = object ? dynamic_cast<TProcessRecorderHost*>(object->GetHost()) : nullptr;
    PRECONDITION(host != nullptr, "TYPESAFE_DOWNCAST (object->GetHost (), TProcessRecorderHost)");
    PRECONDITION(_size >= 0 && _size <= TProcessRecorderHost::blockSize,
                 "0 <= _size && _size <= blockSize");
    host->RegisterRecorder(this);
}

TRecorderInfoBase::~TRecorderInfoBase() = default;
