// The draws that wait to be made in a picture drawn when reached (SetPictureDrawnWhenReached): one a
// surface at most, kept in a table beside the surfaces rather than in each of them, so that a surface
// stays the size it is in the heaps that hold many (the battle's among them).
#include "ui/framework/quor_surface.h"

#include <unordered_map>

namespace {

using TOwedDraws = std::unordered_map<const CQuorSurface*, CQuorSurface::SDrawParameter>;

// Surfaces are drawn into on the main thread only. Never torn down: a surface of static storage may
// forget its draw after the table's own end would have come.
TOwedDraws& rOwedDraws()
{
    static TOwedDraws* const s_pOwed = new TOwedDraws();
    return *s_pOwed;
}

}  // namespace

void CQuorSurface::OweDraw(const SDrawParameter& param)
{
    // One draw waits at a time: one waiting already is made first.
    MakeOwedDraw();
    rOwedDraws().insert_or_assign(this, param);
    m_bDrawOwed = true;
}

void CQuorSurface::MakeOwedDraw() const
{
    if (!m_bDrawOwed) {
        return;
    }
    m_bDrawOwed = false;
    const auto found = rOwedDraws().find(this);
    if (found == rOwedDraws().end()) {
        return;
    }
    const SDrawParameter param = found->second;
    rOwedDraws().erase(found);
    // The surface is never const itself: only the reach of its picture is.
    CQuorSurface* self = const_cast<CQuorSurface*>(this);
    const bool missing = m_bPictureMissingDraws;
    self->CopyOnProcessor(param);
    self->m_bPictureMissingDraws = missing;
}

void CQuorSurface::ForgetOwedDraw() const
{
    if (!m_bDrawOwed) {
        return;
    }
    m_bDrawOwed = false;
    rOwedDraws().erase(this);
}
