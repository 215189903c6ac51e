// The registry of catalogue columns the message parameters read: one function per column of each
// object kind, filled by the catalogue's columns; an unfilled column answers "" and 0.
#include <cstdint>

#include "params/param_msg_columns.h"
#include "text/msg_param_source.h"

namespace msg_column_registry {

constexpr uint32_t kColumnTotal = 240 + 146 + 50 + 112 + 12 + 48 + 21 + 15 + 16 + 25 + 8 + 11 + 16;

PFnMsgColumn s_apfnColumn[kColumnTotal] = {};
bool s_bFilled = false;

// Index of the first column of kind in the flat table.
uint32_t uiFirstColumn(EMsgObjectKind kind)
{
    uint32_t first = 0;
    for (uint32_t k = 0; k < kind; ++k) {
        first += uiMsgObjectColumnCount(static_cast<EMsgObjectKind>(k));
    }
    return first;
}

void FillOnce()
{
    if (!s_bFilled) {
        s_bFilled = true;
        RegisterCatalogueMsgColumns();
    }
}

}  // namespace msg_column_registry

bool bRegisterMsgColumn(EMsgObjectKind kind, uint32_t column, PFnMsgColumn fn)
{
    using namespace msg_column_registry;
    FillOnce();  // the catalogue's columns first, so that an entry registered later replaces them
    if (fn == nullptr || kind >= MSG_OBJ_KIND_COUNT || column >= uiMsgObjectColumnCount(kind)) {
        return false;
    }
    s_apfnColumn[uiFirstColumn(kind) + column] = fn;
    return true;
}

int32_t nReadMsgColumn(EMsgObjectKind kind, uint32_t column, const CObject* object, char* text)
{
    using namespace msg_column_registry;
    FillOnce();
    if (text != nullptr) {
        text[0] = '\0';
    }
    if (object == nullptr || kind >= MSG_OBJ_KIND_COUNT || column >= uiMsgObjectColumnCount(kind)) {
        return 0;
    }
    const PFnMsgColumn fn = s_apfnColumn[uiFirstColumn(kind) + column];
    if (fn == nullptr) {
        return 0;
    }
    const int32_t value = fn(object, text);
    if (text != nullptr) {
        text[kMsgParamTextMax] = '\0';
    }
    return value;
}
