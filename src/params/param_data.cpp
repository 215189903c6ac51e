// The catalogue's shared column functions: the number text of every column, the texts for no value,
// the two selection columns and their table, and what the columns not built yet answer.
#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "params/list_param.h"

const char kParamEmptyText[] = "";
const char kParamNoneText[] = "\x81\x7c";  // "－"

namespace {

// The selection columns, then the end row.
constinit const LIST_PARAM kSelectionTable[SParam::kColumnNum + 1] = {
    {0, 0, 40, "\x91\x49\x91\xf0", &SParam::str_selected, &SParam::less_selected, nullptr, &SParam::i_none, nullptr,
     0},  // "選択"
    {0, 0, 40, "\x91\x49\x91\xf0", &SParam::str_selectable, &SParam::less_selectable, nullptr, &SParam::i_none,
     nullptr, 0},  // "選択"
    {2, 0, -1, "", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

// 1 when only the first flag is set, -1 when only the second is, else 0.
int32_t nFirstSetLast(bool a, bool b)
{
    return (a ? 1 : 0) - (b ? 1 : 0);
}

}  // namespace

const char* SParam::ParamStr(int32_t value, int32_t width)
{
    const char* format = "%d";
    switch (width) {
    case 2:
        format = "%2d";
        break;
    case 3:
        format = "%3d";
        break;
    case 5:
        format = "%5d";
        break;
    default:
        break;
    }
    char* buffer = g_RingStringBuffer.strGetBuffer();
    SNprintf(buffer, CRingStringBuffer::kBufferSize, format, value);
    return buffer;
}

int32_t SParam::i_none(void* /*object*/)
{
    return -1;
}

const char* SParam::str_selected(void* /*object*/)
{
    return kParamEmptyText;
}

const char* SParam::str_selectable(void* /*object*/)
{
    return kParamEmptyText;
}

int32_t SParam::less_selected(const CSelData* a, const CSelData* b)
{
    return nFirstSetLast(a->isSelected(), b->isSelected());
}

int32_t SParam::less_selectable(const CSelData* a, const CSelData* b)
{
    return nFirstSetLast(a->isSelectable(), b->isSelectable());
}

const LIST_PARAM* SParam::GetListParam(int32_t column)
{
    return &kSelectionTable[column];
}

const LIST_PARAM* SParam::GetListParamChecked(int32_t column)
{
    return static_cast<uint32_t>(column) < static_cast<uint32_t>(kColumnNum) ? &kSelectionTable[column] : nullptr;
}

const char* SParam::str_empty(void* /*object*/)
{
    return kParamEmptyText;
}

int32_t SParam::less_none(const CSelData* /*a*/, const CSelData* /*b*/)
{
    return 0;
}

EFontColor SParam::e_none(void* /*object*/)
{
    return kListColourOfLine;
}
