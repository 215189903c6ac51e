// The secret-plan plate: its surface, its four text sprites and its redraw from the plan and officer.
#include "ui/panes/hisaku_info.h"

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "text/str_enum_text.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace hisaku_info_cpp {

// The four texts' places on the plate.
constexpr CREGION kaTextRegion[CHisakuInfo::TEXT_NUM] = {
    CREGION(212, 10, 40, 20), CREGION(359, 10, 20, 20), CREGION(505, 10, 30, 20), CREGION(80, 35, 440, 20)};
// Matched by index with kaTextRegion and with the texts array in UpdateAll; all three must keep
// the same order.
constexpr ETextLocate kaTextLocate[CHisakuInfo::TEXT_NUM] = {TEXT_LOCATE_LEFT, TEXT_LOCATE_RIGHT, TEXT_LOCATE_RIGHT,
                                                             TEXT_LOCATE_CENTER};
// The name is drawn into the plate surface itself instead of having a text sprite, so it must be
// redrawn whenever the plate is cleared.
constexpr CREGION kNameRegion(27, 7, 120, 24);
constexpr int32_t kSkillHisakuUse = 18;

}  // namespace hisaku_info_cpp

CHisakuInfo::~CHisakuInfo()
{
    if (m_pPlate != nullptr) {
        ReleaseShownSurface(this, m_pPlate);
    }
}

// Builds the plate as a sprite with four text sprites as its children, but draws no content; that
// happens when SetData or UpdateAll runs. Any failure of the plate surface or a text undoes the
// whole build.
bool CHisakuInfo::bCreateHisakuInfo(CNPOINT position, uint32_t priority, CField* parent,
                                    ovra::IMemoryAllocator* allocator)
{
    using namespace hisaku_info_cpp;
    DestroyHisakuInfo();
    m_pAllocator = pWidgetAllocator(allocator);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 1);
    // Set right after loading so that each failure exit unloads the group through
    // DestroyHisakuInfo. The group stays loaded as long as the plate exists, because UpdateAll
    // takes the background from it at each redraw.
    m_bGroupLoaded = true;
    m_pPlate = pNewWidgetSurface(m_pAllocator);
    if (m_pPlate == nullptr ||
        !m_pPlate->bCreateEmptyImage(kWidth, kHeight, m_pAllocator, static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        DestroyHisakuInfo();
        return false;
    }
    bCreate(m_pPlate, priority, parent, static_cast<DRAW_TYPE>(2));
    SetSrcRegion(CREGION(0, 0, kWidth, kHeight));
    SetArea(CREGION(position.x, position.y, kWidth, kHeight));
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        CFontSprite* text = pNewWidgetObject<CFontSprite>(m_pAllocator);
        const CREGION& at = kaTextRegion[i];
        if (text == nullptr ||
            !text->bInitialize(CNPOINT(at.x, at.y), priority + 1, CNPOINT(at.width, at.height), this, m_pAllocator)) {
            // This text is not in m_apText yet, so DestroyHisakuInfo would not reach it and it is
            // deleted here.
            DeleteWidgetObject(text, m_pAllocator);
            DestroyHisakuInfo();
            return false;
        }
        m_apText[i] = text;
    }
    return true;
}

void CHisakuInfo::DestroyHisakuInfo()
{
    // The texts go first as children of the plate, then the surface while the sprite showing it
    // still exists, then the sprite itself.
    DropEachTerminated(m_apText, m_pAllocator);
    if (m_pPlate != nullptr) {
        ReleaseShownSurface(this, m_pPlate);
    }
    CQuorSprite::Destroy();
    if (m_bGroupLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 0);
        // Clearing the flag keeps a second call from unloading the group twice.
        m_bGroupLoaded = false;
    }
}

void CHisakuInfo::SetData(EHisaku plan, EPerson officer)
{
    m_ePlan = plan;
    m_ePerson = officer;
    // Without a valid officer the plan counts as usable. With one, the officer must be a sovereign
    // or have skill 18.
    m_nUsable = 1;
    if (const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(officer))) {
        m_nUsable = person->IsSovereign() || person->IsGetSkills(static_cast<ESkill>(hisaku_info_cpp::kSkillHisakuUse))
                        ? 1
                        : 0;
    }
    UpdateAll();
}

void CHisakuInfo::UpdateAll()
{
    using namespace hisaku_info_cpp;
    // Before creation SetData still stores its values; a later UpdateAll draws them.
    if (m_pPlate == nullptr) {
        return;
    }
    m_pPlate->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(m_nUsable != 0 ? kPartBright : kPartDimmed),
                                        m_pPlate, CREGION(0, 0, kWidth, kHeight), static_cast<DRAW_TYPE>(1),
                                        static_cast<DRAW_ACCESS_MODE>(0));
    const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_ePerson));
    const CHisaku* hisaku = pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(m_ePlan));
    if (person == nullptr || hisaku == nullptr) {
        // The texts have surfaces of their own that clearing the plate does not touch, so the
        // previous plan's words must be wiped here. The name is already gone with the plate.
        for (CFontSprite* text : m_apText) {
            if (text != nullptr && text->pGetSurface() != nullptr) {
                text->pGetSurface()->DrawFillClear(0);
            }
        }
        return;
    }
    // A plan the officer cannot use takes font colour 4 for both the name and the texts, to go
    // with the dimmed background.
    const EFontColor colour = static_cast<EFontColor>(m_nUsable != 0 ? 0 : 4);
    LayoutHelper::DrawTextInRegion(m_pPlate, kNameRegion, hisaku->strGetName(), TEXT_LOCATE_LEFT,
                                   static_cast<EFontColor>(m_nUsable != 0 ? 20 : 4), static_cast<EFontType>(2));
    const EHisakuType type = hisaku->eGetType();
    const char* texts[TEXT_NUM] = {str::strGetHisakuType(type), "", "", hisaku->strGetExplain()};
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        LayoutHelper::STextSpriteInfo info{texts[i], kaTextLocate[i], colour, 0};
        // Only these two plan types pass a term number; for the others the term field falls
        // through to the plain text call.
        if (i == TEXT_TERM && (type == HISAKU_TYPE_OWN || type == HISAKU_TYPE_OTHER)) {
            LayoutHelper::SetTextSpriteInfo(m_apText[i], info, hisaku->nGetTerm(), static_cast<EFontType>(0));
        } else if (i == TEXT_POINT) {
            // The points are calculated by the officer for this plan, so the officer must be valid
            // by now, as the test above ensures.
            LayoutHelper::SetTextSpriteInfo(m_apText[i], info, person->nCalcHisakuPoint(m_ePlan),
                                            static_cast<EFontType>(0));
        } else {
            LayoutHelper::SetTextSpriteInfo(m_apText[i], info, static_cast<EFontType>(0));
        }
    }
}

void CHisakuInfo::SetVisible(int32_t visible)
{
    CQuorSprite::SetVisible(visible);
    // The texts have their own visible flags and must follow the plate's.
    for (CFontSprite* text : m_apText) {
        if (text != nullptr) {
            text->SetVisible(visible);
        }
    }
}

void CHisakuInfo::Render(CQuorSurface* target, CNPOINT offset, DRAW_TYPE type) const
{
    if (target == nullptr || m_pPlate == nullptr) {
        return;
    }
    const CREGION& area = rcGetArea();
    // Copies only the plate surface, which holds the background and the name; the four texts are
    // separate sprites and are not drawn here. The colour word has 64, full intensity, in each
    // byte.
    target->DrawSurface(m_pPlate, rcGetSrcRegion(), CREGION(area.x + offset.x, area.y + offset.y, area.width, area.height),
                        255, 0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), type, 0);
}

bool CHisakuInfo::bAddPlateToManager()
{
    // The result tells only whether the plate was added, not its texts.
    const bool added = bAddToManager();
    AddSprites(m_apText);
    return added;
}

void CHisakuInfo::RemovePlateFromManager()
{
    // Removal runs in the opposite order to adding, texts before the plate.
    RemoveSprites(m_apText);
    bRemoveFromManager();
}
