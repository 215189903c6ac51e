// The catalogue's shared column functions: the number text of every column.
#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "params/list_param.h"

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
