// Reading a resource whose size is not known beforehand: it goes whole into the work heap's largest
// free block, is handed to the caller as a byte-array stream, and the block is given back at once.
#pragma once
#include <cstdint>

#include "core/fs/input_stream.h"
#include "core/resource/res_manager.h"
#include "shell/work_allocator.h"

// Runs build(stream) over resource id read into the work heap's largest free block; the block is
// given back whatever happens. False when there is no block (noBuffer then set when given), when the
// resource cannot be had or the stream opened, or when build answers false. readMode goes to the
// resource manager's read unchanged.
template <class TBuild>
bool bWithWorkResourceStream(uint32_t id, TBuild build, bool* noBuffer = nullptr, int32_t readMode = 0)
{
    if (noBuffer != nullptr) {
        *noBuffer = false;
    }
    ovra::IMemoryAllocator* work = pGetWorkAllocator();
    CResManager* resources = pGetResManager();
    if (work == nullptr || resources == nullptr) {
        return false;
    }
    const uint32_t size = work->GetMaxFreeAreaSize();
    uint8_t* block = size != 0 ? static_cast<uint8_t*>(work->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)))
                               : nullptr;
    if (block == nullptr) {
        if (noBuffer != nullptr) {
            *noBuffer = true;
        }
        return false;
    }
    bool bBuilt = false;
    uint32_t got = 0;
    if (resources->Require(id, block, size, &got, readMode)) {
        ovra::CByteArrayInputStream stream;
        if (stream.Open(block, 0, got)) {
            bBuilt = build(&stream);
            stream.Close();
        }
    }
    work->Free(block);
    return bBuilt;
}
