// The city view's effects: the presentation of newly changed city technologies over the city panel's
// icons (its views, timings, looks and sound), the completion effect of finished houses, and the
// level and maximum-level effects over standing houses.
#include "strategy/screen/tac_domain_city.h"

#include "battle/field/btl_obj_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Technology numbers run from 0 to 36. isTech refuses numbers outside that range, which also keeps
// the computed icon parts in bounds: the highest is 4751 + 2 * 36 + 1 = 4824, below the overlay's
// part.
constexpr int32_t kTechNum = 37;
constexpr int32_t kIconPartFirst = 4751;
constexpr int32_t kOverlayPart = 4838;
constexpr int32_t kHighlightPart = 4840;
constexpr int32_t kHindranceHisaku = 24;
constexpr uint32_t kIconPriority = 2065;
constexpr uint32_t kOverlayPriority = 2066;
constexpr uint32_t kHighlightPriority = 2081;
constexpr uint32_t kIconIdFirst = 256;
constexpr uint32_t kHighlightIdFirst = 4096;
constexpr uint32_t kViewFlag4 = 4;
constexpr int32_t kSEAllUsable = 36;
constexpr int32_t kSEHindered = 22;

// The presentation's times (milliseconds).
constexpr int32_t kLookFirst = 1200;
// The look rises from kLookFirst to this peak and falls until kLookLast. Outside that span
// UpdateCityTechEffect only counts time, so the marked icons stand still for the first 1200 ms and
// the last 1200 ms.
constexpr int32_t kLookPeak = 1300;
constexpr int32_t kLookLast = 1680;
constexpr int32_t kEnd = 2880;
constexpr uint32_t kStepCap = 1000;

// The city's slot holds only an entity number; the entity itself is found in the record table.
// That is why pcEntityMutable can hand out a writable entity from a const city. The result may be
// null, so callers test it.
const CCityTechEntity* pcEntity(const CCity& city, int32_t n)
{
    return pcBound(cGetCityTechEntityElement()->pcGetCityTechEntity(city.eGetCityTechEntity(n)));
}

CCityTechEntity* pcEntityMutable(const CCity& city, int32_t n)
{
    return pcBound(cGetCityTechEntityElement()->pcGetCityTechEntity(city.eGetCityTechEntity(n)));
}

bool isTech(const CCityTechEntity* entity) { return entity != nullptr && entity->eGetCityTech() >= 0 && entity->eGetCityTech() < kTechNum; }

// Accepts null because a slot may have no views: the overlay is built only under a condition, and
// a slot without a valid technology gets none.
void Show(CView* view, int32_t on)
{
    if (view != nullptr) {
        view->SetVisible(on);
        view->SetEnable(on);
    }
}

void SetSpriteAlpha(CView* view, uint8_t alpha)
{
    if (view != nullptr && view->pcGetBaseSprite() != nullptr) {
        view->pcGetBaseSprite()->SetAlpha(alpha);
    }
}

}  // namespace

// ---- the presentation's rules ----

bool CTacDomainCity::IsNewCityTech(ECity number) const
{
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(number));
    // Only a city of the user's own force counts. The test for -1 comes first, so a city without a
    // force can never match a user force that is itself -1.
    if (city == nullptr || city->eGetForce() == -1 || city->eGetForce() != quorfunc::eGetUserForce()) {
        return false;
    }
    // All of the city's slots are scanned, as EndCityTechEffect does when it clears the flags. If
    // the two ranges differed, a flag left set would start the presentation again and again.
    for (int32_t n = 0; n < CCity::kCityTechSlotNum; ++n) {
        const CCityTechEntity* entity = pcEntity(*city, n);
        if (entity != nullptr && entity->nGetChangeFlag() != 0) {
            return true;
        }
    }
    return false;
}

int32_t CTacDomainCity::nCityTechSE(ECity number)
{
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(number));
    // One sound serves the whole presentation: a single changed technology with a nonzero status
    // decides it, whatever the others are. A missing city falls through to the ordinary sound.
    for (int32_t n = 0; city != nullptr && n < kCityTechShown; ++n) {
        const CCityTechEntity* entity = pcEntity(*city, n);
        if (entity != nullptr && entity->nGetChangeFlag() != 0 && entity->nGetChangeStatus() != 0) {
            return kSEHindered;
        }
    }
    return kSEAllUsable;
}

void CTacDomainCity::PlayCityTechSE()
{
    sndmgrPlaySE(static_cast<eSE_ID>(nCityTechSE(m_eCity)), false, static_cast<eSE_CANCEL_TYPE>(3));
}

CTacDomainCity::SCityTechLook CTacDomainCity::CityTechLook(int32_t t)
{
    SCityTechLook look{};
    // Alpha climbs from 0 at 1200 ms to 255 at 1300 ms, then falls to 0 at 1680 ms; at 1490 ms it
    // is 190 * 255 / 380 = 127. Times outside the window give values outside 0 to 255, so the
    // caller clamps.
    look.nAlpha = t <= kLookPeak ? (t - kLookFirst) * 255 / 100 : (kLookLast - t) * 255 / 380;
    // The size in percent shrinks in a straight line from 110 at 1200 ms to 100 at 1680 ms, and is
    // 107 at the peak. The grey below falls over the same span from 255 to 64.
    look.nScale = (64800 - 10 * t) / 480;
    look.nGrey = (351600 - 191 * t) / 480;
    return look;
}

int32_t CTacDomainCity::eGetCityTechParts(const CCityTechEntity* entity, int32_t status) const
{
    if (entity == nullptr) {
        return -1;
    }
    // Each technology has two neighbouring parts, the second for a status above 0. Technology 5
    // with status 1 gives 4751 + 10 + 1 = 4762, and with status 0 gives 4761.
    return kIconPartFirst + 2 * static_cast<int32_t>(entity->eGetCityTech()) + (status > 0 ? 1 : 0);
}

// ---- its views ----

void CTacDomainCity::CreateCitytechEffect(const CCity* city)
{
    CPartsMgr* parts = pGetPartsMgr();
    CREGION highlight{};
    CQuorSurface* surface =
        parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kHighlightPart), &highlight) : nullptr;
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    // Everything is checked before the first view is made, so a failed precondition leaves the
    // slots as they were. The pointers are overwritten without freeing, so DeleteCitytechEffect
    // has to come before a second creation.
    if (m_pAllocator == nullptr || city == nullptr || surface == nullptr || force == nullptr) {
        return;
    }
    const bool hindered = force->bHisakuTarget(static_cast<EHisaku>(kHindranceHisaku));
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        if (!isTech(pcEntity(*city, i))) {
            continue;
        }
        // The panel's own icon gives the place and size. The area is kept in m_argTechIcon because
        // UpdateCityTechEffect scales the highlight from it on each step, and the highlight's own
        // area changes meanwhile.
        if (const CMarkerView2* icon = pcGetMarker(i)) {
            m_argTechIcon[i] = icon->rcGetArea();
        }
        const CREGION& region = m_argTechIcon[i];
        m_apTechA[i] = pNewWidgetObject<CMarkerView2>(m_pAllocator);
        if (m_apTechA[i] != nullptr) {
            // The first icon part is only a placeholder. StartCityTechEffect sets the real image
            // once the changed entity and its status are known, and until then the view stays
            // hidden.
            m_apTechA[i]->Create(kIconIdFirst + static_cast<uint32_t>(i), kIconPriority, region,
                                 static_cast<ESurfaceParts>(kIconPartFirst), this, m_pAllocator);
            m_apTechA[i]->SetVisible(0);
            m_apTechA[i]->SetViewFlag(kViewFlag4, true);
        }
        // The overlay exists only when the force is a target of that hisaku at creation. Later
        // code therefore has to treat m_apTechB as optional, even for a slot whose other two views
        // exist.
        if (hindered) {
            m_apTechB[i] = pNewWidgetObject<CMarkerView2>(m_pAllocator);
            if (m_apTechB[i] != nullptr) {
                m_apTechB[i]->Create(kIconIdFirst + static_cast<uint32_t>(i), kOverlayPriority, region,
                                     static_cast<ESurfaceParts>(kOverlayPart), this, m_pAllocator);
                m_apTechB[i]->SetVisible(0);
                m_apTechB[i]->SetViewFlag(kViewFlag4, true);
            }
        }
        m_apTechC[i] = pNewWidgetObject<CView>(m_pAllocator);
        if (m_apTechC[i] != nullptr) {
            m_apTechC[i]->Create(kHighlightIdFirst + static_cast<uint32_t>(i), kHighlightPriority, region, this,
                                 m_pAllocator);
            // The highlight is a plain view with a sprite of its own. The sprite starts at alpha
            // 0, so the view can be made visible at the start and still show nothing until the
            // look begins at 1200 ms.
            if (m_apTechC[i]->CreateBaseSprite(CREGION(0, 0, region.width, region.height))) {
                m_apTechC[i]->SetBaseSpriteSurface(surface);
                m_apTechC[i]->SetBaseSpriteSurfaceRegion(highlight);
                m_apTechC[i]->pcGetBaseSprite()->SetAlpha(0);
                m_apTechC[i]->pcGetBaseSprite()->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
            }
            m_apTechC[i]->SetEnable(0);
        }
    }
}

void CTacDomainCity::DeleteCitytechEffect()
{
    // Works on partly built slots too, since null entries are skipped. Each pointer is reset after
    // its view is gone, so a second call finds nothing to do.
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        CView** views[3] = {reinterpret_cast<CView**>(&m_apTechA[i]), reinterpret_cast<CView**>(&m_apTechB[i]), &m_apTechC[i]};
        for (int32_t k = 0; k < 3; ++k) {
            CView*& view = *views[k];
            if (view == nullptr) {
                continue;
            }
            view->Destroy();
            if (m_pAllocator != nullptr) {
                DelView(view);
                DeleteWidgetObject(view, m_pAllocator);
            }
            view = nullptr;
        }
    }
}

void CTacDomainCity::StartCityTechEffect()
{
    // The timer restarts from 0, but the sound's flag is left alone: EndCityTechEffect is what
    // clears it, ready for the next run.
    m_nCityTechTimer = 0;
    m_bCityTechRunning = 1;
    const CCity* city = pcCity();
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        const CCityTechEntity* entity = city != nullptr ? pcEntity(*city, i) : nullptr;
        if (entity != nullptr && entity->nGetChangeFlag() != 0) {
            if (m_apTechA[i] != nullptr) {
                // The image follows the status of the change, and the entity's number goes to the
                // marker with it. Slots whose change flag is 0 take the other branch and have all
                // their views hidden.
                m_apTechA[i]->SetImageID(static_cast<ESurfaceParts>(eGetCityTechParts(entity, entity->nGetChangeStatus())));
                m_apTechA[i]->SetCityTechEntity(static_cast<int32_t>(entity->eGetIndex()));
                Show(m_apTechA[i], 1);
            }
            // The overlay is laid only over icons whose change has status 0; UpdateCityTechEffect
            // later fades both together. Icons with another status stay bare.
            if (m_apTechB[i] != nullptr && entity->nGetChangeStatus() == 0) {
                m_apTechB[i]->SetImageID(static_cast<ESurfaceParts>(kOverlayPart));
                m_apTechB[i]->SetCityTechEntity(static_cast<int32_t>(entity->eGetIndex()));
                Show(m_apTechB[i], 1);
            }
            if (m_apTechC[i] != nullptr) {
                m_apTechC[i]->SetVisible(1);
                SetSpriteAlpha(m_apTechC[i], 0);
            }
        } else {
            Show(m_apTechA[i], 0);
            Show(m_apTechB[i], 0);
            Show(m_apTechC[i], 0);
            SetSpriteAlpha(m_apTechC[i], 0);
        }
    }
}

void CTacDomainCity::UpdateCityTechEffect(uint32_t elapsed)
{
    // 1. The time, cut to a second a step.
    m_nCityTechTimer += static_cast<int32_t>(elapsed > kStepCap ? kStepCap : elapsed);
    const CCity* city = pcCity();
    if (city == nullptr) {
        // A city gone ends the presentation as its last step would: flags cleared, tab given back.
        EndCityTechEffect();
        return;
    }
    // 2. Another tab chosen ends it at once.
    if (m_nCurrentTab != CITYINFO_CITY_TECH) {
        // The tab just chosen becomes the one to return to. EndCityTechEffect then finds both
        // equal and does not call SetTab, which would otherwise throw the player back to the
        // earlier tab.
        m_nSavedTab = m_nCurrentTab;
        EndCityTechEffect();
        return;
    }
    // 3. The phases.
    const int32_t t = m_nCityTechTimer;
    if (t >= kEnd) {
        EndCityTechEffect();
        return;
    }
    if (t < kLookFirst || t >= kLookLast) {
        return;
    }
    // 4. The sound once past the peak; the look.
    if (m_bCityTechSound == 0 && t > kLookPeak) {
        m_bCityTechSound = 1;
        PlayCityTechSE();
    }
    const SCityTechLook look = CityTechLook(t);
    const uint8_t alpha = static_cast<uint8_t>(look.nAlpha < 0 ? 0 : (look.nAlpha > 255 ? 255 : look.nAlpha));
    // 5. Each newly marked technology.
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        const CCityTechEntity* entity = pcEntity(*city, i);
        // Unmarked slots are passed over. A slot whose highlight could not be created is skipped
        // entirely, so its icon and overlay do not fade either.
        if (!isTech(entity) || entity->nGetChangeFlag() == 0 || m_apTechC[i] == nullptr) {
            continue;
        }
        if (entity->nGetChangeStatus() == 1) {
            const CREGION& icon = m_argTechIcon[i];
            // Position and size are computed afresh from the stored icon area, so rounding never
            // adds up. An icon 48 wide at 110 percent becomes 52 and starts (48 - 52) / 2 = -2
            // pixels from the icon's left, which keeps it centred.
            const CNPOINT size(icon.width * look.nScale / 100, icon.height * look.nScale / 100);
            m_apTechC[i]->SetAreaSize(size);
            m_apTechC[i]->SetAreaPos(CNPOINT(icon.x + (icon.width - size.x) / 2, icon.y + (icon.height - size.y) / 2));
            if (CQuorSprite* sprite = m_apTechC[i]->pcGetBaseSprite()) {
                CREGION from{};
                if (parts != nullptr && parts->pGetParts(static_cast<ESurfaceParts>(kHighlightPart), &from) != nullptr) {
                    sprite->SetSrcRegion(from);
                }
                // The same byte fills all four bytes of the colour: a grey of 64 gives 0x40404040.
                // Within the window the value runs from 255 to 64, so the mask cuts nothing off.
                const uint32_t grey = static_cast<uint32_t>(look.nGrey) & 0xFFu;
                sprite->SetColour((grey << 24) | (grey << 16) | (grey << 8) | grey);
                sprite->SetAlpha(alpha);
            }
            // The marker is hidden only from the peak on, when the highlight over it is at its
            // strongest, so the change of picture is covered.
            if (t >= kLookPeak && m_apTechA[i] != nullptr) {
                m_apTechA[i]->SetVisible(0);
            }
        } else if (entity->nGetChangeStatus() == 0 && t >= kLookPeak) {
            SetSpriteAlpha(m_apTechA[i], alpha);
            SetSpriteAlpha(m_apTechB[i], alpha);
        }
    }
}

void CTacDomainCity::EndCityTechEffect()
{
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        for (CView* view : {static_cast<CView*>(m_apTechA[i]), static_cast<CView*>(m_apTechB[i]), static_cast<CView*>(m_apTechC[i])}) {
            // The views are kept for the next run, only hidden. Alpha goes back to 255 because the
            // fade has left some sprites near 0, and StartCityTechEffect resets only the
            // highlight's.
            Show(view, 0);
            SetSpriteAlpha(view, 255);
        }
    }
    if (const CCity* city = pcCity()) {
        for (int32_t n = 0; n < CCity::kCityTechSlotNum; ++n) {
            CCityTechEntity* entity = pcEntityMutable(*city, n);
            if (isTech(entity)) {
                // The status is passed back unchanged and only the flag is dropped. From here on
                // IsNewCityTech no longer reports these technologies, so the same change is not
                // presented twice.
                entity->SetChange(entity->nGetChangeStatus(), 0);
            }
        }
    }
    m_nCityTechTimer = 0;
    m_bCityTechSound = 0;
    m_bCityTechRunning = 0;
    // SetTab comes after the running state is cleared, so a tab change made here is not taken for
    // one made during a presentation.
    if (m_nSavedTab != m_nCurrentTab) {
        SetTab(static_cast<ECITYINFO_MODE>(m_nSavedTab));
    }
}

void CTacDomainCity::UpdateCityTechEffectVisible()
{
    const CCity* city = pcCity();
    for (int32_t i = 0; i < kCityTechShown; ++i) {
        const CCityTechEntity* entity = city != nullptr ? pcEntity(*city, i) : nullptr;
        const CMarkerView2* icon = pcGetMarker(i);
        // The effect views follow the visibility of the panel's icon under them, so they vanish
        // with it. A missing city, icon or entity hides them as well.
        const bool shown = m_bCityTechRunning != 0 && icon != nullptr && icon->isVisible() &&
                           entity != nullptr && entity->nGetChangeFlag() != 0;
        for (CView* view : {static_cast<CView*>(m_apTechA[i]), static_cast<CView*>(m_apTechB[i]), static_cast<CView*>(m_apTechC[i])}) {
            if (view != nullptr) {
                view->SetVisible(shown ? 1 : 0);
            }
        }
    }
}

// ---- house effects ----

CEffectAnime* CTacDomainCity::pcCreateHouseEffect(int32_t effect, int32_t, const CCity* city, const CHouse* house)
{
    if (city == nullptr || house == nullptr || g_pEffectManager == nullptr || g_pBtlObjManager == nullptr) {
        return nullptr;
    }
    // The effect is placed by the house's slot in this view, so a house that is not among the
    // shown ones gets no effect and the caller receives null.
    const int32_t slot = nSlotOf(house);
    if (slot == -1) {
        return nullptr;
    }
    // The object number is compared as unsigned, so a negative value turned unsigned is refused as
    // well as one past the end of the object array.
    const uint32_t object = uiHouseObj(*house, slot, m_nSlotNum, false);
    if (object >= static_cast<uint32_t>(g_pBtlObjManager->nGetArrDataNum())) {
        return nullptr;
    }
    CNPOINT pos;
    CNPOINT size;
    g_pBtlObjManager->GetObjScrPos(object, pos);
    g_pBtlObjManager->GetObjScrSize(object, size);
    return g_pEffectManager->pcCreateEffect(static_cast<EEffect>(effect), CNPOINT(pos.x + size.x / 2, pos.y + size.y / 2),
                                            0, 0, 0, CEffectManager::BUFFER_AUTO);
}

void CTacDomainCity::UpdateEffect()
{
    const CCity* city = pcCity();
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    if (city == nullptr || district == nullptr || force == nullptr || m_pBaseSurface == nullptr) {
        return;
    }
    const bool user = district->IsUserDistrict();
    // A city whose district changed in turn 12 shows no completions in turn 12, only from turn 13
    // on. This keeps houses that came with the change from being announced as newly built.
    const bool settled = g_GameData.nGetCurrentTurn() > city->nGetDistrictChangeTurn();
    int32_t (&conditions)[kCityNum][kHouseConditionNum] = GetHouseConditionTable();
    bool played = false;
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        const CHouse* house = m_apHouse[slot];
        if (house == nullptr) {
            continue;
        }
        // A reference into the table kept per city and slot: it still holds the condition from the
        // last look. It has to be judged before the refresh below, or the change could no longer
        // be seen.
        int32_t& condition = conditions[m_eCity][slot];
        // 1. A house finished since the last look.
        if (user && settled && condition == 1 && !house->IsAkichi() && house->nGetStatus() != 0 &&
            house->nGetConstructCounter() == 0) {
            pcCreateHouseEffect(kCompletionEffect, 0, city, house);
            played = true;
        }
        // 2. Its present condition.
        condition = nHouseCondition(house);
    }
    // Played once after the loop, however many houses were finished.
    if (played) {
        sndmgrPlaySE(static_cast<eSE_ID>(kCompletionSE), false, static_cast<eSE_CANCEL_TYPE>(3));
        if (IsNewCityTech(m_eCity)) {
            StartCityTechEffect();
        }
    }
}

void CTacDomainCity::HouseEffects(int32_t design, int32_t status, int32_t kind, bool maxLevel, int32_t& level,
                                  int32_t& maxEffect)
{
    level = kNoEffect;
    maxEffect = kNoEffect;
    if (design == -1) {
        return;
    }
    // A house with status 0 shows effect 88 and never a maximum-level one, whatever its kind and
    // level.
    if (status == 0) {
        level = 88;
        return;
    }
    // Rows are the kinds 0 to 3; the second column is for the maximum level. Kind 1 at maximum
    // gives level effect 90 and maximum effect 81, while kind 5 at maximum gives no level effect
    // but maximum effect 85.
    static constexpr int32_t kLevel[4][2] = {{93, 94}, {89, 90}, {91, 92}, {95, 96}};
    if (kind >= 0 && kind < 4) {
        level = kLevel[kind][maxLevel ? 1 : 0];
    }
    if (maxLevel && kind >= 0 && kind < 8) {
        maxEffect = 80 + kind;
    }
}

void CTacDomainCity::HouseEffects(const CHouse* house, int32_t& level, int32_t& maxLevel)
{
    // The null test has to come first, as the design, status and kind are read from the house
    // below. A vacant plot gets no effects, like a missing house.
    if (house == nullptr || house->IsAkichi()) {
        level = kNoEffect;
        maxLevel = kNoEffect;
        return;
    }
    HouseEffects(static_cast<int32_t>(house->eGetDesign()), house->nGetStatus(), static_cast<int32_t>(house->eGetKind()),
                 house->IsMaxLevel(), level, maxLevel);
}

int32_t CTacDomainCity::nGetShownHouseEffect(int32_t slot, int32_t maxLevel) const
{
    if (slot < 0 || slot >= kSlotMax) {
        return kNoEffect;
    }
    return maxLevel != 0 ? m_anMaxEffect[slot] : m_anLevelEffect[slot];
}

void CTacDomainCity::UpdateHouseEffect()
{
    if (g_pBtlObjManager == nullptr || m_pBaseSurface == nullptr) {
        return;
    }
    for (int32_t slot = 0; slot < m_nSlotNum; ++slot) {
        const CHouse* house = m_apHouse[slot];
        if (house == nullptr) {
            continue;
        }
        const uint32_t object = uiHouseObj(*house, slot, m_nSlotNum, false);
        if (object >= static_cast<uint32_t>(g_pBtlObjManager->nGetArrDataNum())) {
            continue;
        }
        // 1. Where and how high.
        CNPOINT pos;
        CNPOINT size;
        g_pBtlObjManager->GetObjScrPos(object, pos);
        g_pBtlObjManager->GetObjScrSize(object, size);
        const CNPOINT centre(pos.x + size.x / 2, pos.y + size.y / 2);
        const CQuorSprite* sprite = g_pBtlObjManager->pcGetRecordSprite(object);
        // The priority is taken from the house's own sprite, or 0 without one, and is used only
        // when an effect is created.
        const uint32_t priority = sprite != nullptr ? sprite->uiGetPriority() : 0;
        // 2.-4. The chosen effects replace the shown ones.
        int32_t wanted[2] = {kNoEffect, kNoEffect};
        // The outputs are crossed on purpose: index 0 is the maximum-level effect and index 1 the
        // level effect, the order used by the two arrays below.
        HouseEffects(house, wanted[1], wanted[0]);
        CEffectAnime** effects[2] = {&m_apMaxEffect[slot], &m_apLevelEffect[slot]};
        int32_t* shown[2] = {&m_anMaxEffect[slot], &m_anLevelEffect[slot]};
        for (int32_t k = 0; k < 2; ++k) {
            // An unchanged number leaves the running effect alone. Without this test its animation
            // would be created again on each call and never get past its beginning.
            if (wanted[k] == *shown[k]) {
                continue;
            }
            // The old effect goes before the new one is made, so a house that reaches its maximum
            // and changes from 93 to 94 does not show both.
            if (*effects[k] != nullptr) {
                (*effects[k])->SetVisible(0);
                (*effects[k])->Destroy();
                *effects[k] = nullptr;
            }
            *shown[k] = wanted[k];
            if (wanted[k] != kNoEffect && g_pEffectManager != nullptr) {
                *effects[k] = g_pEffectManager->pcCreateEffect(static_cast<EEffect>(wanted[k]), centre, priority, 1, 0, CEffectManager::BUFFER_AUTO);
            }
        }
    }
}
