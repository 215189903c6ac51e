// The names of the event source.
#include "evb_names.h"

#include "events/event_valuate_data.h"

namespace evb {

namespace {

// Translates between the words of the event source and the numbers stored in the files. Each table
// serves both directions, so reading and writing a name cannot drift apart. Lookups are linear and
// case-sensitive, and a miss gives -1 or a fallback text.
struct SKindName {
    const char* pszName;
    uint32_t uiKind;
};

constexpr SKindName kKindNames[] = {
    {"num", EV_DESC_NUMBER},          {"done", EV_DESC_EVENT_IDENTIFY}, {"flag", EV_DESC_EVENT_FLAG},
    {"var", EV_DESC_VARIABLE},        {"circumstance", EV_DESC_CIRCUMSTANCE}, {"person", EV_DESC_PERSON},
    {"city", EV_DESC_CITY},           {"force", EV_DESC_FORCE},         {"district", EV_DESC_DISTRICT},
    {"item", EV_DESC_ITEM},           {"kingdom", EV_DESC_KINGDOM},     {"rank", EV_DESC_RANK},
};

// The position is the operator's number: add is 0, eq is 5, le is 10. Inserting or reordering
// entries would change what existing files mean.
constexpr const char* kOperatorNames[] = {"add", "sub", "mul", "div", "mod", "eq", "ne", "gt", "lt", "ge", "le"};
// Lies beyond the end of the table, so both operator functions treat it separately.
constexpr uint32_t kOperatorValue = 15;

}  // namespace

int32_t nDescKindOfName(const std::string& name) {
    for (const SKindName& k : kKindNames) {
        if (name == k.pszName) {
            return static_cast<int32_t>(k.uiKind);
        }
    }
    return -1;
}

std::string strDescKindName(uint32_t kind) {
    for (const SKindName& k : kKindNames) {
        if (k.uiKind == kind) {
            return k.pszName;
        }
    }
    return {};
}

bool isRecordDescKind(uint32_t kind) {
    switch (kind) {
        case EV_DESC_PERSON:
        case EV_DESC_CITY:
        case EV_DESC_FORCE:
        case EV_DESC_DISTRICT:
        case EV_DESC_ITEM:
        case EV_DESC_KINGDOM:
        case EV_DESC_RANK:
            return true;
        default:
            return false;
    }
}

int32_t nOperatorOfName(const std::string& name) {
    for (uint32_t i = 0; i < sizeof kOperatorNames / sizeof kOperatorNames[0]; ++i) {
        if (name == kOperatorNames[i]) {
            return static_cast<int32_t>(i);
        }
    }
    // The numeric form op(N) is not parsed here and gives -1 as well.
    return name == "value" ? static_cast<int32_t>(kOperatorValue) : -1;
}

std::string strOperatorName(uint32_t op) {
    if (op < sizeof kOperatorNames / sizeof kOperatorNames[0]) {
        return kOperatorNames[op];
    }
    // Numbers 11 to 14, and those above 15, keep their value in the text: 11 becomes op(11).
    return op == kOperatorValue ? "value" : "op(" + std::to_string(op) + ")";
}

}  // namespace evb
