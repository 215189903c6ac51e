// A strategy-screen panel's picture as steps in their order (the panel cleared, a UI part copied or
// tinted into a region, a formatted panel text), drawn at once or kept to be drawn later, the same
// picture then; a panel's steps left to draw until its picture is first handed out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"
#include "ui/framework/text_area_base.h"

class CQuorSurface;

// One step kept: a clear, a part (its number) copied into the region, a part tinted by a colour word
// into the region, or a text with its locate and font colour.
struct SPanelStep {
    enum EKind : uint8_t { kClear, kPart, kTintedPart, kText };
    EKind eKind = kClear;
    int32_t nPart = 0;
    CREGION rgArea;
    ETextLocate eLocate = TEXT_LOCATE_LEFT;
    int32_t nColour = 0;
    uint32_t dwTint = 0;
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
    // The part's picture multiplied by colour (a colour word on the draw scale) into region.
    void TintedPart(int32_t part, const CREGION& region, uint32_t colour);
    // The part's picture blended over what region holds (a frame whose see-through middle leaves the
    // picture under it showing, where a copy would clear it).
    void PartOver(int32_t part, const CREGION& region);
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

// A panel's steps left to draw into its surface: kept while nobody reads the panel's picture, drawn
// when it is first handed out, the same picture then.
class COwedPanelSteps {
public:
    // The steps left to draw are forgotten (the next picture covers the whole panel); with owed the
    // next picture's steps are to be kept: the list to keep them in, else null (drawn at once).
    std::vector<SPanelStep>* pOwe(bool owed);
    // Whether a picture is left to draw.
    bool isOwed() const { return m_bOwed; }
    // Draws the steps left to draw into surface through a text area on it (nothing when none are
    // or without a surface); none are left then.
    void DrawInto(CQuorSurface* surface);
    // The steps left to draw forgotten (the panel goes).
    void Drop();

private:
    bool m_bOwed = false;
    std::vector<SPanelStep> m_aSteps;
};

// A UI part's picture, with its region in it in from; null without a parts manager or the part.
CQuorSurface* pPartPicture(int32_t part, CREGION* from);
// Copies a UI part into region of surface (nothing when either is missing).
void CopyPanelPart(CQuorSurface* surface, int32_t part, const CREGION& region);
