// The age panel: ten scenario lines over a framed base with a divider between the two columns.
#include "edit/creation/person_age_view.h"

#include <cstdio>

#include "core/lowlib/ring_string_buffer.h"
#include "edit/creation/edit_view_parts.h"
#include "text/str_enum_text.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace person_age_view {

// Create builds the frame, the divider and ten text labels, and UpdateAge later fills the labels
// with what pszLineText works out from the birth and death years. Each text is also copied into
// m_aszLine, which pszGetLine reads back. The labels are separate sprites, so showing the view and
// adding it to the manager are passed on to them by hand. m_pAllocator marks the panel as created
// and is what lets Destroy run more than once.
constexpr int32_t kFrameGroup = 68;
constexpr int32_t kDividerGroup = 51;
constexpr int32_t kFrameFirst = 667;
constexpr int32_t kFrameLast = 675;
constexpr int32_t kDividerFirst = 580;
constexpr int32_t kDividerLast = 582;
constexpr CREGION kDivider{295, 12, 10, 108};
constexpr int32_t kColumnX[2] = {30, 330};
constexpr int32_t kLineY[5] = {8, 32, 56, 80, 104};
constexpr int32_t kLineWidth = 240;
constexpr int32_t kLineHeight = 20;
// "%d年  %s  %d歳", "%d年  %s  ----"
constexpr const char* kAlive = "%d\x94\x4e  %s  %d\x8d\xce";
constexpr const char* kNotAlive = "%d\x94\x4e  %s  ----";

}  // namespace person_age_view

// The qualified call names this class's own Destroy; it returns at once if the panel was never
// created or is already destroyed.
CPersonAgeView::~CPersonAgeView() { CPersonAgeView::Destroy(); }

void CPersonAgeView::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                            ovra::IMemoryAllocator* allocator)
{
    using namespace person_age_view;
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, area, parent, m_pAllocator);
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast, area, m_pAllocator);
    // The divider is a child of the frame base, so without a base it is left out while the ten
    // labels are still made.
    if (m_pcBase != nullptr) {
        LoadDialogParts(kDividerGroup, 1);
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kDividerFirst),
                                       static_cast<ESurfaceParts>(kDividerLast), m_pcBase, kDivider, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(1), 0);
        LoadDialogParts(kDividerGroup, 0);
    }
    // Lines run down the left column first, then the right: k = 7 gives column 1 and row 2, so x
    // 330 and y 56.
    for (int32_t k = 0; k < kLineNum; ++k) {
        const CREGION line(kColumnX[k / 5], kLineY[k % 5], kLineWidth, kLineHeight);
        m_apcLabel[k] = newgame_parts::pMakeText(this, m_pAllocator, line, uiGetPriority() + 1);
    }
}

void CPersonAgeView::Destroy()
{
    // A null allocator means there is nothing to free. The labels are dropped with the allocator,
    // so it is cleared only at the very end.
    if (m_pAllocator == nullptr) {
        return;
    }
    edit_view_parts::DropSprites(m_apcLabel, m_pAllocator);
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    CView::Destroy();
    m_pAllocator = nullptr;
}

const char* CPersonAgeView::pszLineText(int32_t k, int32_t birthYear, int32_t deathYear)
{
    using namespace person_age_view;
    if (k < 0 || k >= kLineNum) {
        return "";
    }
    const int32_t year = kStartYear[k];
    const char* name = str::strGetPersonAgeScenarioName(k);
    if (birthYear <= year && year < deathYear) {
        return g_RingStringBuffer.strFormat(kAlive, year, name, year - birthYear + 1);
    }
    return g_RingStringBuffer.strFormat(kNotAlive, year, name);
}

void CPersonAgeView::UpdateAge(int32_t birthYear, int32_t deathYear)
{
    for (int32_t k = 0; k < kLineNum; ++k) {
        // The text comes from a ring buffer whose entries are reused, so the line keeps its own
        // copy, cut to 47 bytes and a terminator if longer. Passing it through "%s" keeps a
        // percent sign in a name from being read as a format.
        std::snprintf(m_aszLine[k], sizeof(m_aszLine[k]), "%s", pszLineText(k, birthYear, deathYear));
        newgame_parts::DrawText(m_apcLabel[k], m_aszLine[k], TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    }
}

void CPersonAgeView::SetVisible(int32_t visible)
{
    edit_view_parts::ShowAll(m_apcLabel, visible);
    CView::SetVisible(visible);
}

bool CPersonAgeView::bAddToManager()
{
    edit_view_parts::AddSpritesToManager(m_apcLabel);
    return CView::bAddToManager();
}
