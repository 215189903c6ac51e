// A strategy-screen panel's picture as steps, drawn at once or kept to be drawn later, and the steps
// a panel has left to draw.
#include "strategy/screen/panel_text_steps.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "strategy/screen/panel_text.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"

// On success the part's place within the returned surface is written to from. Without a parts
// manager the result is null and from is not touched, so callers test the pointer first.
CQuorSurface* pPartPicture(int32_t part, CREGION* from)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), from) : nullptr;
}

void CopyPanelPart(CQuorSurface* surface, int32_t part, const CREGION& region)
{
    CREGION from;
    CQuorSurface* source = pPartPicture(part, &from);
    if (surface != nullptr && source != nullptr) {
        surface->DrawSurfaceCopy(source, from, region, 0);
    }
}

namespace {

// The one place where a step becomes drawing, for steps drawn at once and kept ones alike. Text
// goes through the text area, so a null surface skips the pictures but not the text.
void DrawStep(CQuorSurface* surface, CTextAreaBase& text, const SPanelStep& step)
{
    switch (step.eKind) {
    case SPanelStep::kClear:
        if (surface != nullptr) {
            surface->DrawFillClear(0);
        }
        break;
    case SPanelStep::kPart:
        CopyPanelPart(surface, step.nPart, step.rgArea);
        break;
    case SPanelStep::kTintedPart: {
        CREGION from;
        CQuorSurface* source = pPartPicture(step.nPart, &from);
        if (surface != nullptr && source != nullptr) {
            surface->DrawSurface(source, from, step.rgArea, 255, step.dwTint, 0, 0, 0, 0,
                                 static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2), 0);
        }
        break;
    }
    case SPanelStep::kText:
        DrawPanelText(text, step.rgArea, step.eLocate, step.nColour, step.strText.c_str());
        break;
    }
}

}  // namespace

// With a list to keep them in, steps are appended in call order, which is also the order in which
// they later cover one another.
void CPanelSteps::Do(SPanelStep&& step)
{
    if (m_pKept != nullptr) {
        m_pKept->push_back(std::move(step));
    } else {
        DrawStep(m_pSurface, m_rText, step);
    }
}

void CPanelSteps::Clear()
{
    SPanelStep step;
    step.eKind = SPanelStep::kClear;
    Do(std::move(step));
}

void CPanelSteps::Part(int32_t part, const CREGION& region)
{
    SPanelStep step;
    step.eKind = SPanelStep::kPart;
    step.nPart = part;
    step.rgArea = region;
    Do(std::move(step));
}

void CPanelSteps::TintedPart(int32_t part, const CREGION& region, uint32_t colour)
{
    SPanelStep step;
    step.eKind = SPanelStep::kTintedPart;
    step.nPart = part;
    step.rgArea = region;
    step.dwTint = colour;
    Do(std::move(step));
}

// Goes through the tinted drawing with the neutral colour, not through the plain copy that Part
// uses.
void CPanelSteps::PartOver(int32_t part, const CREGION& region)
{
    TintedPart(part, region, CQuorSurface::kNeutralColour);
}

// The text is formatted during the call even when it is kept, because the variable arguments are
// gone once it returns; the step holds its own copy of the characters.
void CPanelSteps::Text(const CREGION& region, ETextLocate locate, int32_t colour, const char* format, ...)
{
    char buffer[kPanelTextBytes];
    va_list args;
    va_start(args, format);
    FormatPanelText(buffer, format, args);
    va_end(args);
    if (m_pKept == nullptr) {
        DrawPanelText(m_rText, region, locate, colour, buffer);
        return;
    }
    SPanelStep step;
    step.eKind = SPanelStep::kText;
    step.rgArea = region;
    step.eLocate = locate;
    step.nColour = colour;
    step.strText = buffer;
    m_pKept->push_back(std::move(step));
}

void CPanelSteps::CopyNow(CQuorSurface* source, const CREGION& from, const CREGION& region)
{
    // The source surface is not stored in a step, so this copy cannot be postponed. The kept steps
    // are drawn first, to lie beneath it as called, and then cleared so that they are not drawn
    // twice.
    if (m_pKept != nullptr) {
        Draw(m_pSurface, m_rText, *m_pKept);
        m_pKept->clear();
    }
    if (m_pSurface != nullptr && source != nullptr) {
        m_pSurface->DrawSurfaceCopy(source, from, region, 0);
    }
}

void CPanelSteps::Draw(CQuorSurface* surface, CTextAreaBase& text, const std::vector<SPanelStep>& steps)
{
    for (const SPanelStep& step : steps) {
        DrawStep(surface, text, step);
    }
}

// Starts a new picture by discarding the old steps. The returned list belongs to this object and
// must not outlive it; null means that nothing is to be kept.
std::vector<SPanelStep>* COwedPanelSteps::pOwe(bool owed)
{
    m_aSteps.clear();
    m_bOwed = owed;
    return owed ? &m_aSteps : nullptr;
}

void COwedPanelSteps::DrawInto(CQuorSurface* surface)
{
    // Without a surface the debt stands and a later call can still settle it. Once drawn, further
    // calls do nothing until pOwe(true).
    if (!m_bOwed || surface == nullptr) {
        return;
    }
    m_bOwed = false;
    CTextArea text(surface);
    CPanelSteps::Draw(surface, text, m_aSteps);
    m_aSteps.clear();
}

void COwedPanelSteps::Drop() { pOwe(false); }
