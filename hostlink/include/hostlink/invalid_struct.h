// TXInvalidStruct: a fixed-layout custom resource is missing or too short.
#pragma once

#include <string>

#include "classlib/xmsg.h"

class TXInvalidStruct : public xmsg {
  public:
    static constexpr const char* kCantFind = "Can't find.";
    static constexpr const char* kWrongSize = "Has wrong size.";

    TXInvalidStruct(const char* reason, int id, int type);
    ~TXInvalidStruct() override;

    // "Resource #<id> of type <type>: " followed by the reason.
    static std::string MakeWhy(const char* reason, int id, int type);
};
