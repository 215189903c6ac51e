// The GPU stand-in's stream-out calls. Stream out is recorded only: the calls check their
// arguments and go to the call log, and no backend writes stream-out data.
#pragma once
#include <cstdint>

// Stream-out buffers the GPU has.
constexpr uint32_t kGx2StreamOutBuffers = 4;

// A stream-out buffer: the data block of size bytes, the stride of one vertex written and the
// context word the GPU keeps after the data.
struct GX2StreamOutBuffer {
    uint32_t size;
    void* dataPtr;
    uint32_t vertexStride;
    void* ctxPtr;
};

void GX2SetStreamOutBuffer(uint32_t index, const GX2StreamOutBuffer* buffer);
void GX2SetStreamOutEnable(int32_t enable);
void GX2SetStreamOutContext(uint32_t index, const GX2StreamOutBuffer* buffer, int32_t reset);
void GX2SaveStreamOutContext(uint32_t index, const GX2StreamOutBuffer* buffer);
