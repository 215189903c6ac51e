// A strategy-screen panel's picture as steps in their order (the panel cleared, a UI part copied into
// a region, a formatted panel text), drawn at once or kept to be drawn later, the same picture then.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"
#include "ui/framework/text_area_base.h"

class CQuorSurface;

// One step kept: a clear, a part (its number) into the region, or a text with its locate and colour.
struct SPanelStep {
    enum EKind : uint8_t { kClear, kPart, kText };
    EKind eKind = kClear;
    int32_t nPart = 0;
    CREGION rgArea;
    ETextLocate eLocate = TEXT_LOCATE_LEFT;
    int32_t nColour = 0;
    std::string strText;
};

// Draws the steps of a panel into surface through text (a text area on it), or, given a list to keep
// them in, keeps them there; the texts are formatted at the call either way.
class CPanelSteps {
public:
    CPanelSteps(CQuorSurface* surface, CTextAreaBase& text, std::vector<SPanelStep>* kept)
        : m_pSurface(surface), m_rText(text), m_pKept(kept)
    {
    }

    void Clear();
    void Part(int32_t part, const CREGION& region);
    void Text(const CREGION& region, ETextLocate locate, int32_t colour, const char* format, ...);
    // Copies from of source into region of the surface at once, after the steps kept so far are
    // drawn (a picture that may be gone by the time the kept steps are drawn).
    void CopyNow(CQuorSurface* source, const CREGION& from, const CREGION& region);

    // Draws steps into surface through text, in their order.
    static void Draw(CQuorSurface* surface, CTextAreaBase& text, const std::vector<SPanelStep>& steps);

private:
    void Do(SPanelStep&& step);

    CQuorSurface* m_pSurface;
    CTextAreaBase& m_rText;
    std::vector<SPanelStep>* m_pKept;
};

// Copies a UI part into region of surface (nothing when either is missing).
void CopyPanelPart(CQuorSurface* surface, int32_t part, const CREGION& region);
