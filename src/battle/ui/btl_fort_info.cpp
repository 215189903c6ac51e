// The fort and headquarters panels: their pictures composed once from UI parts, the headquarters'
// reserve and wounded numbers taken from the scene when shown.
#include "battle/ui/btl_fort_info.h"

#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace btl_fort_info_cpp {

// Each creation drops the previous panel, holds part group 319 while pictures are looked up,
// paints them into m_pSurface and hands that image to m_Sprite, which starts hidden. The group can
// go back when creation ends, because display needs only the composed image. The headquarters
// panel reuses the base class's copy, draw and sprite steps and adds two numbers created with the
// panel's sprite. Its creation also stores the side that SetVisible later uses to ask the scene
// for troop counts, so it has to come first.
constexpr int32_t kPartGroup = 319;
constexpr int32_t kFortWidth = 232;
constexpr int32_t kFortHeight = 94;
constexpr DRAW_TYPE kBlend = static_cast<DRAW_TYPE>(2);
constexpr uint32_t kDrawColour = 0xFF404040u;
constexpr uint32_t kNumberColour = 0x3F3F372Fu;

// Group 319 held for one composition.
class CPartGroupHold {
public:
    CPartGroupHold()
    {
        CPartsMgr* parts = pGetPartsMgr();
        // The outcome is remembered so that the destructor gives back only a load that succeeded,
        // keeping Load and UnLoad paired.
        m_bLoaded = parts != nullptr && parts->Load(static_cast<EG1T>(kPartGroup), -1, nullptr);
    }
    ~CPartGroupHold()
    {
        if (m_bLoaded) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(kPartGroup), -1, nullptr);
        }
    }
    CPartGroupHold(const CPartGroupHold&) = delete;
    CPartGroupHold& operator=(const CPartGroupHold&) = delete;

private:
    bool m_bLoaded = false;
};

}  // namespace btl_fort_info_cpp

using namespace btl_fort_info_cpp;

// ---- the fort panel ----

CFortInfo::~CFortInfo() { CFortInfo::Destroy(); }

// Packs the effect words in the order of the panel's icons, which is not the order of the words.
// Word 11 sets the special mark and suppresses bit 0: words 0 and 2 set give 0x3, and with word 11
// set as well 0x8002.
uint32_t CFortInfo::uiFortMask(const int32_t (&w)[12])
{
    uint32_t mask = 0;
    mask |= w[0] != 0 && w[11] == 0 ? 0x1u : 0u;
    mask |= w[2] != 0 ? 0x2u : 0u;
    mask |= w[7] != 0 ? 0x4u : 0u;
    mask |= w[5] != 0 ? 0x8u : 0u;
    mask |= w[6] != 0 ? 0x10u : 0u;
    mask |= w[1] != 0 ? 0x20u : 0u;
    mask |= w[3] != 0 ? 0x40u : 0u;
    mask |= w[11] != 0 ? kMaskSpecial : 0u;
    return mask;
}

void CFortInfo::DrawPart(int32_t part, const CNPOINT& at)
{
    CREGION source;
    CQuorSurface* picture = btl_bar::pUIPart(part, source);
    if (picture == nullptr || m_pSurface == nullptr) {
        return;
    }
    // Source and target have the same size, so a part is drawn unscaled with its top left corner
    // at the given point.
    LayoutHelper::DrawSurface(m_pSurface, picture, source, CREGION(at.x, at.y, source.width, source.height), kDrawColour,
                              255, static_cast<DRAW_ACCESS_MODE>(0), kBlend);
}

bool CFortInfo::bCopyPart(int32_t part, ovra::IMemoryAllocator* allocator)
{
    CREGION source;
    CQuorSurface* picture = btl_bar::pUIPart(part, source);
    // The image takes the part's size, with 1 x 1 as the least. A missing part therefore still
    // leaves an image and a true result, only without a picture in it.
    m_pSurface = btl_bar::pNewImage(source.width > 0 ? source.width : 1, source.height > 0 ? source.height : 1, allocator);
    if (m_pSurface != nullptr && picture != nullptr) {
        m_pSurface->DrawSurfaceCopy(picture, source, CNPOINT(0, 0), 0);
    }
    return m_pSurface != nullptr;
}

void CFortInfo::CreateSprite(uint32_t priority)
{
    // Without an image there is no sprite, and the callers still go on to report success.
    if (m_pSurface == nullptr || !m_Sprite.bCreate(m_pSurface, priority, nullptr, kBlend)) {
        return;
    }
    // The size is read from the image because copied backgrounds bring their own dimensions,
    // unlike the fixed 232 x 94 panel.
    const CREGION whole(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight());
    m_Sprite.SetSrcRegion(whole);
    m_Sprite.SetArea(whole);
    m_Sprite.bAddToManager();
    m_Sprite.SetVisible(0);
}

bool CFortInfo::bCreate(uint32_t priority, ovra::IMemoryAllocator* allocator, int32_t colour, E_JINKYOUKA_TYPE kind,
                        uint32_t mask)
{
    Destroy();
    // Has to live until the last part is drawn: pUIPart finds the pictures only while their group
    // is loaded.
    const CPartGroupHold hold;
    const int32_t k = static_cast<int32_t>(kind);
    if (k < 6) {
        const CREGION whole(0, 0, kFortWidth, kFortHeight);
        m_pSurface = btl_bar::pNewImage(kFortWidth, kFortHeight, allocator);
        if (m_pSurface == nullptr) {
            return false;
        }
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(715), static_cast<ESurfaceParts>(723), m_pSurface, whole, 1,
                                       allocator, static_cast<DRAW_TYPE>(0), 0);
        DrawPart(colour != 0 ? 5657 : 5656, CNPOINT(7, 5));
        for (int32_t i = 0; i < 7; ++i) {
            // Each effect has a pair of parts, lit then unlit: effect 2 uses 5680 when its bit is
            // set and 5681 when it is clear.
            const int32_t part = (mask >> i & 1u) != 0 ? 5676 + 2 * i : 5677 + 2 * i;
            CREGION source;
            btl_bar::pUIPart(part, source);
            const CNPOINT cell = ptEffectCell(i);
            // The icon's own size is the grid pitch. Effect 4 lies in cell (1, 1), one icon width
            // and one height from the grid's origin at (8, 32).
            DrawPart(part, CNPOINT(source.width * cell.x + 8, source.height * cell.y + 32));
        }
        if ((mask & kMaskSpecial) != 0) {
            DrawPart(5660, CNPOINT(143, 9));
        }
    } else if (k <= 8) {
        static constexpr int32_t kBack[3] = {5673, 5675, 5674};
        static constexpr int32_t kDetail[3] = {5663, 5667, 5665};
        bCopyPart(kBack[k - 6], allocator);
        // The bases lie two apart, so colour must be 0 or 1 to stay within the kind's pair: kind 7
        // with colour 1 draws part 5668.
        DrawPart(kDetail[k - 6] + colour, CNPOINT(7, 5));
    } else {
        bCopyPart(5673, allocator);
    }
    CreateSprite(priority);
    return true;
}

void CFortInfo::Destroy()
{
    // The sprite lets go of the image before the image is released. bCreate and the destructors
    // come through here too, so it must cope with a panel that was never made.
    m_Sprite.bRemoveFromManager();
    m_Sprite.Destroy();
    btl_bar::ReleaseImage(m_pSurface);
}

void CFortInfo::SetVisible(int32_t visible) { m_Sprite.SetVisible(visible); }

CNPOINT CFortInfo::ptGetAreaSize() const
{
    const CREGION& area = m_Sprite.rcGetArea();
    return CNPOINT(area.width, area.height);
}

void CFortInfo::SetAreaPos(const CNPOINT& position)
{
    // SetArea replaces the whole rectangle, so the present one is copied to keep its width and
    // height.
    CREGION area = m_Sprite.rcGetArea();
    area.x = position.x;
    area.y = position.y;
    m_Sprite.SetArea(area);
}

// ---- the headquarters panel ----

CHeadQurterInfo::~CHeadQurterInfo() { CHeadQurterInfo::Destroy(); }

bool CHeadQurterInfo::bCreate(uint32_t priority, ovra::IMemoryAllocator* allocator, int32_t side, int32_t colour,
                              uint32_t mask, int32_t variant)
{
    CHeadQurterInfo::Destroy();
    const CPartGroupHold hold;
    m_nSide = side;
    const int32_t back = variant != 0 ? (side == 1 ? 5703 : 5702) : (side == 1 ? 5672 : 5671);
    bCopyPart(back, allocator);
    DrawPart(5669 + colour, CNPOINT(7, 5));
    if (variant == 0) {
        for (int32_t i = 0; i < 3; ++i) {
            // Features start at bit 12, again with lit and unlit parts in pairs: mask 0x2000 gives
            // part 5698 for i = 1, while the other two icons show 5697 and 5701.
            const int32_t part = (mask >> (12 + i) & 1u) != 0 ? 5696 + 2 * i : 5697 + 2 * i;
            CREGION source;
            btl_bar::pUIPart(part, source);
            DrawPart(part, CNPOINT(source.width * i + 8, 50));
        }
    }
    CreateSprite(priority);
    const auto align = static_cast<ESPRITE_NUMBER_ALIGNMENT>(1);
    for (CSpriteNumber* number : {&m_Reserve, &m_Wounded}) {
        const CNPOINT at = number == &m_Reserve ? CNPOINT(67, 33) : CNPOINT(179, 33);
        // Comes after CreateSprite because the numbers are given the panel's sprite. A number that
        // cannot be made is passed over and does not fail the panel.
        if (number->bCreate(static_cast<ESPRITE_NUMBER_TYPE>(0), 0, 6, allocator, priority + 1, at, &m_Sprite, align)) {
            number->SetColor(kNumberColour);
            number->SetVisibleFlag(0);
            number->Update(0);
        }
    }
    return true;
}

void CHeadQurterInfo::Destroy()
{
    // The numbers go first, since they were created with the sprite that the base class destroys.
    m_Reserve.Destroy();
    m_Wounded.Destroy();
    CFortInfo::Destroy();
}

void CHeadQurterInfo::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    m_Sprite.SetVisible(visible);
    m_Reserve.SetVisibleFlag(visible);
    m_Wounded.SetVisibleFlag(visible);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The counts are read on each call, whether showing or hiding, and do not follow the battle in
    // between; another call is needed to refresh them. Without a scene both are 0.
    m_nReserveShown = scene != nullptr ? scene->nGetYobihei(m_nSide) : 0;
    m_nWoundedShown = scene != nullptr ? scene->nGetHeadQuartersDamagedHeiryoku(m_nSide) : 0;
    m_Reserve.Update(m_nReserveShown);
    m_Wounded.Update(m_nWoundedShown);
}
