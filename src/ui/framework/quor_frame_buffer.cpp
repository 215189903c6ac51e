// The portrait cache's least form: blank sheets per size class, recorded requests, and its start and end.
#include "ui/framework/quor_frame_buffer.h"

#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

// Face sizes of the four size classes.
constexpr int32_t kFaceWidth[CQuorFrameBuffer::kSizeClassNum] = {24, 36, 48, 96};
constexpr int32_t kFaceHeight[CQuorFrameBuffer::kSizeClassNum] = {30, 45, 60, 120};

CQuorFrameBuffer s_FrameBuffer;

bool isSizeClass(enDiffSize size) { return static_cast<uint32_t>(size) < CQuorFrameBuffer::kSizeClassNum; }

}  // namespace

CQuorSurface* CQuorFrameBuffer::pGetSheet(enDiffSize size) {
    static CQuorSurface s_aSheet[kSizeClassNum];
    return isSizeClass(size) ? &s_aSheet[size] : nullptr;
}

void CQuorFrameBuffer::GetFaceSize(enDiffSize size, int32_t& width, int32_t& height) const {
    width = isSizeClass(size) ? kFaceWidth[size] : 0;
    height = isSizeClass(size) ? kFaceHeight[size] : 0;
}

int32_t CQuorFrameBuffer::nCreate(int32_t face, enDiffSize size, CQuorSurface*& surface, int32_t& index, RECT& rect) {
    SDrawCall call{};
    call.eCall = EDrawCall::FRAME_BUFFER;
    call.nValue = face;
    call.nX = size;
    RecordDrawCall(call);
    surface = nullptr;
    index = -1;
    rect = RECT{0, 0, 0, 0};
    if (face < 0 || !isSizeClass(size)) {
        return 0;
    }
    int32_t width = 0;
    int32_t height = 0;
    GetFaceSize(size, width, height);
    surface = pGetSheet(size);
    index = 0;
    rect = RECT{0, 0, width, height};
    return 1;
}

CQuorFrameBuffer* GetQuorFrameBuffer() { return &s_FrameBuffer; }

int32_t quorframebuffer::create(int32_t face, enDiffSize size, CQuorSurface*& surface, int32_t& index, RECT& rect) {
    return GetQuorFrameBuffer()->nCreate(face, size, surface, index, rect);
}

namespace {

ovra::IMemoryAllocator* s_pFrameBufferHeap = nullptr;
bool s_bFrameBufferInit = false;

}  // namespace

void InitQuorFrameBuffer(ovra::IMemoryAllocator* heap) {
    g_StandInJournal.Record("InitQuorFrameBuffer");
    s_pFrameBufferHeap = heap;
    s_bFrameBufferInit = true;
}

void TermQuorFrameBuffer() {
    g_StandInJournal.Record("TermQuorFrameBuffer");
    s_pFrameBufferHeap = nullptr;
    s_bFrameBufferInit = false;
}

bool isQuorFrameBufferInit() { return s_bFrameBufferInit; }
