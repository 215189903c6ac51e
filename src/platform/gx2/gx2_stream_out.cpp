// The stream-out calls: argument checks and call-log entries only.
#include "platform/gx2/gx2_stream_out.h"

#include <initializer_list>

#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_command.h"

namespace gx2_stream_out {

// Shared by the four calls below. Each makes one log entry, marked called or refused by `valid`; a
// refused call still logs its arguments, and nothing is returned to the caller.
void Note(plat::EGx2Op op, bool valid, std::initializer_list<uint64_t> args)
{
    plat::Gx2LogAppend(op, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED, args.begin(),
                       static_cast<uint32_t>(args.size()));
}

// The null test must stay ahead of the field reads, since && stops at the first failure. Index 3
// passes and 4 is refused; the stride and context pointer are not looked at.
bool bBufferValid(uint32_t index, const GX2StreamOutBuffer* buffer)
{
    return index < kGx2StreamOutBuffers && buffer != nullptr && buffer->dataPtr != nullptr && buffer->size != 0;
}

}  // namespace gx2_stream_out

void GX2SetStreamOutBuffer(uint32_t index, const GX2StreamOutBuffer* buffer)
{
    using namespace gx2_stream_out;
    Note(plat::GX2_OP_SET_STREAM_OUT_BUFFER, bBufferValid(index, buffer), {index, plat::ullGx2PtrArg(buffer)});
}

void GX2SetStreamOutEnable(int32_t enable)
{
    // Any nonzero value is logged as 1.
    gx2_stream_out::Note(plat::GX2_OP_SET_STREAM_OUT_ENABLE, true, {enable != 0 ? 1u : 0u});
}

void GX2SetStreamOutContext(uint32_t index, const GX2StreamOutBuffer* buffer, int32_t reset)
{
    using namespace gx2_stream_out;
    Note(plat::GX2_OP_SET_STREAM_OUT_CONTEXT, bBufferValid(index, buffer),
         {index, plat::ullGx2PtrArg(buffer), reset != 0 ? 1u : 0u});
}

void GX2SaveStreamOutContext(uint32_t index, const GX2StreamOutBuffer* buffer)
{
    using namespace gx2_stream_out;
    // ctxPtr is read only once bBufferValid has ruled out a null buffer, so the order matters.
    Note(plat::GX2_OP_SAVE_STREAM_OUT_CONTEXT, bBufferValid(index, buffer) && buffer->ctxPtr != nullptr,
         {index, plat::ullGx2PtrArg(buffer)});
}
