// The further draws of a surface: the clear, the copy to a point and the blend, each recorded in the
// draw journal; real pixels are not touched (least forms until drawing exists).
#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

void CQuorSurface::DrawFillClear(int32_t value) {
    SDrawCall call{};
    call.eCall = EDrawCall::FILL;
    call.pTarget = this;
    call.nValue = value;
    RecordDrawCall(call);
}

void CQuorSurface::DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CNPOINT& to, int32_t noWait) {
    DrawSurfaceCopy(source, from, CREGION(to.x, to.y, from.width, from.height), noWait);
}

void CQuorSurface::DrawSurfaceBlend(CQuorSurface* source, const CREGION& from, const CREGION& to, uint8_t alpha) {
    SDrawParameter param;
    param.pSource = source;
    param.rcSource = from;
    param.rcDestination = to;
    param.byAlpha = alpha;
    const bool sameSize = from.width == to.width && from.height == to.height;
    param.eAccessMode = static_cast<DRAW_ACCESS_MODE>(sameSize ? 0 : 1);
    DrawSurface(param);
}
