// The opening effect of a secret plan on the strategy map: the plan's card over the screen, the
// screen's own part of the effect and the speeches; played from the command loop it then replaces the
// screen with a fresh one of the kind the player came from.
#include "gamedata/game_data.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/hisaku_effect.h"
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/tacs_screen.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace {

// The UI-part groups the effect needs while it plays, loaded in this order and unloaded in reverse.
constexpr EG1T kOpeningGroups[] = {static_cast<EG1T>(22), static_cast<EG1T>(23), static_cast<EG1T>(24),
                                   static_cast<EG1T>(25), static_cast<EG1T>(304)};
constexpr int32_t kOpeningGroupNum = sizeof(kOpeningGroups) / sizeof(kOpeningGroups[0]);
constexpr int32_t kOpeningCardPart = 5353;  // + the plan's picture number
constexpr CNPOINT kOpeningCardPosition{59, 169};
constexpr uint32_t kOpeningCardPriority = 0x10001000;

// The plan's card: a surface three quarters the size of its UI part with the plan drawn in and the
// cursor frame added, shown as a sprite over the screen. Empty when the memory cannot be had.
class COpeningCard {
public:
    COpeningCard(EHisaku plan, const CREGION& part, CTacMainBase& screen) {
        ovra::IMemoryAllocator* allocator = pGetTacsAllocator();
        const CREGION region(0, 0, part.width * 3 / 4, part.height * 3 / 4);
        m_pSurface = allocator != nullptr ? CQuorSurface::pNewFromAllocator(allocator) : nullptr;
        if (m_pSurface == nullptr) {
            return;
        }
        if (!m_pSurface->bCreateEmptyImage(region.width, region.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
            m_pSurface->Clear();
            m_pSurface = nullptr;
            return;
        }
        // The card is only shown over the screen: nothing points at it or reads its pixels.
        m_pSurface->SetPictureNotReadBack();
        CreateHisakuSurface(m_pSurface, region, plan);
        LayoutHelper::AddCursorAndAlphaTest(m_pSurface, region, allocator, 0, 1);
        if (m_Sprite.bCreate(m_pSurface, kOpeningCardPriority, &screen, static_cast<DRAW_TYPE>(0))) {
            m_Sprite.SetAreaPos(kOpeningCardPosition);
            m_Sprite.SetVisible(1);
            m_Sprite.bAddToManager();
        }
    }
    ~COpeningCard() {
        if (m_Sprite.isCreated()) {
            m_Sprite.bRemoveFromManager();
            m_Sprite.Destroy();
        }
        if (m_pSurface != nullptr) {
            m_pSurface->Clear();
        }
    }
    COpeningCard(const COpeningCard&) = delete;
    COpeningCard& operator=(const COpeningCard&) = delete;

private:
    CQuorSurface* m_pSurface = nullptr;
    CQuorSprite m_Sprite;
};

}  // namespace

void doHisakuBiginningEffect_sub(EHisaku plan, CTacMainBase* screen, const CForce* force1, const CForce* force2,
                                 const CPerson* person1, const CPerson* person2, int32_t flag1, int32_t flag2) {
    const CHisaku* record = screen != nullptr ? pcBound(cGetHisakuElement()->pcGetHisaku(plan)) : nullptr;
    if (record == nullptr) {
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t g = 0; parts != nullptr && g < kOpeningGroupNum; ++g) {
        parts->Load(kOpeningGroups[g], -1, nullptr);
    }
    screen->SetUIVisible(0, 0, 0, 0, 0);
    CREGION part;
    const ESurfaceParts cardPart = static_cast<ESurfaceParts>(kOpeningCardPart + record->eGetIndex());
    if (parts != nullptr && parts->pGetParts(cardPart, &part) != nullptr) {
        const COpeningCard card(plan, part, *screen);
        if (force1 != nullptr) {
            screen->DoHisakuBeginingEffect(plan, force1, force2, flag1, flag2);
        }
        CStrategyHisakuCmdCtrl::ShowBousakuSerifu(record, force1, force2, person1, person2, flag1, flag2);
        if (flag2 == 0) {
            CStrategyHisakuCmdCtrl::ShowHisakuSerifu(record, force1, force2, flag1, 0);
        }
        CStrategyHisakuCmdCtrl::ShowUserHisakuSerifu(record, force1, force2, person1, person2, flag1, flag2);
        screen->RedrawMap(static_cast<EForce>(-1));
    }
    for (int32_t g = kOpeningGroupNum - 1; parts != nullptr && g >= 0; --g) {
        parts->UnLoad(kOpeningGroups[g], -1, nullptr);
    }
}

void doHisakuBiginningEffect(EHisaku plan, CTacMainBase*& screen, ECity city, const CForce* force1,
                             const CForce* force2, const CPerson* person1, const CPerson* person2, int32_t flag1,
                             int32_t flag2, int32_t cityView) {
    if (screen != nullptr) {
        const int32_t buttons = screen->EnableCityButtons(0);
        doHisakuBiginningEffect_sub(plan, screen, force1, force2, person1, person2, flag1, flag2);
        screen->EnableCityButtons(buttons);
        DeleteTacsScreen(screen);
    }
    // A screen that failed to be made is never used: the caller is left without one.
    screen = pCreateTacsScreen(cityView != 0 ? CTacMainBase::kScreenKindCity : 0, city, 1);
    if (screen != nullptr) {
        screen->Open();
    }
}
