#include "hostlink/invalid_struct.h"

#include <cstdio>

TXInvalidStruct::TXInvalidStruct(const char* reason, int id, int type)
    : xmsg(MakeWhy(reason, id, type)) {}

TXInvalidStruct::~TXInvalidStruct() = default;

std::string TXInvalidStruct::MakeWhy(const char* reason, int id, int type) {
    char head[64];
    std::snprintf(head, sizeof head, "Resource #%d of type %d: ", id, type);
    return std::string(head) + (reason ? reason : "");
}
