// The new-force registry over the sample realm: each reason a button is not usable, the index a slot
// button closes the registry with, X while nothing changed, the right stick on an empty and on a
// founded slot, a visit cancelled after a change (the four tables put back after yes to the question)
// or without one (no question), the new-force city list seeing the map's new-force target, and the
// realm's invariants after founding, extending, dissolving and a new sovereign, and a hidden registry
// refreshing only once shown again.
#include "startup/newgame/new_force_manage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry_fixture.h"
#include "shell/headless/realm_invariants.h"
#include "strategy/turn/turn_force_order.h"
#include "ui/widgets/nar_button.h"

namespace new_force_registry_test {

using namespace registered_realm;

class NewForceRegistryTest : public registry_fixture::RegistryScreenTest {
protected:
    static CNewForceManageDlg* pcRegistry()
    {
        return dynamic_cast<CNewForceManageDlg*>(g_WindowSystem.pGetModalView());
    }
    // A push of the view's button as its event reaches the registry.
    static void Push(CNewForceManageDlg& dialog, const CView* button)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        dialog.EventHandle(record);
    }
    // The three cities set free and the officers made for the cases below.
    static constexpr int32_t kCityA = 37;
    static constexpr int32_t kCityB = 38;
    static constexpr int32_t kCityC = 39;
};

// Every reason, by the realm behind the registry: the buttons' messages by pressed index (0 usable),
// then the decide button's.
TEST_F(NewForceRegistryTest, EveryDisabledReasonByTheRealm)
{
    using R = std::vector<uint32_t>;
    struct SCase {
        const char* pszName;
        void (*pfnSetUp)(ovra::IMemoryAllocator* heap);
        R expected;
    };
    const SCase cases[] = {
        {"no free city and no new force",
         [](ovra::IMemoryAllocator*) {
             MakeRegistered(1030);
             OwnEveryCity();
         },
         {5233, 5233, 5233, 5233, 5244, 5244, 5244, 5244, 5244, 5244, 5244, 5244, 5009}},
        {"a free city but nobody to lead a force",
         [](ovra::IMemoryAllocator*) {
             OwnEveryCity();
             FreeCities({kCityA});
         },
         {5234, 5234, 5234, 5234, 5244, 5244, 5244, 5244, 5244, 5244, 5244, 5244, 5009}},
        {"a founded slot of one city and no free city",
         [](ovra::IMemoryAllocator* heap) {
             MakeRegistered(1030);
             OwnEveryCity();
             FreeCities({kCityA});
             registered_realm::Found(0, 1030, kCityA, heap);
         },
         {0, 5233, 5233, 5233, 5233, 5244, 5244, 5244, 0, 5244, 5244, 5244, 5009}},
        {"a founded slot of two cities and no free city",
         [](ovra::IMemoryAllocator* heap) {
             MakeRegistered(1030);
             OwnEveryCity();
             FreeCities({kCityA, kCityB});
             registered_realm::Found(0, 1030, kCityA, heap);
             pcCity(kCityB)->SetDistrict(pcCity(kCityA)->eGetDistrict());
             STARTUP_UTIL::ResetLists();
         },
         {0, 5233, 5233, 5233, 0, 5244, 5244, 5244, 0, 5244, 5244, 5244, 5009}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        LoadSampleRealm();
        c.pfnSetUp(&m_Heap);
        CNewForceManageDlg dialog;
        SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
        dialog.Initialize(param);
        R reasons;
        const int32_t result = Run("wait 10\n", [&] { return dialog.DoModal(nullptr); },
                                   {{2, [&] {
                                         for (int32_t i = 0; i <= CNewForceManageDlg::kDecideReason; ++i) {
                                             reasons.push_back(dialog.uiGetReason(i));
                                         }
                                         dialog.EnterCancelButton();
                                     }}});
        EXPECT_EQ(reasons, c.expected);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    }
}

// A hidden registry keeps its reasons while the realm changes under it; shown again, it refreshes
// them (a free city and nobody to lead a force, then a registered officer who can).
TEST_F(NewForceRegistryTest, AHiddenRegistryRefreshesOnlyWhenShownAgain)
{
    LoadSampleRealm();
    OwnEveryCity();
    FreeCities({kCityA});
    CNewForceManageDlg dialog;
    SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
    dialog.Initialize(param);
    std::vector<uint32_t> reasons;
    Run("wait 10\n", [&] { return dialog.DoModal(nullptr); },
        {{2, [&] {
              reasons.push_back(dialog.uiGetReason(0));
              dialog.SetVisible(0);
              MakeRegistered(1030);
              STARTUP_UTIL::ResetLists();
              dialog.UpdateUI();
              reasons.push_back(dialog.uiGetReason(0));
              dialog.SetVisible(1);
              reasons.push_back(dialog.uiGetReason(0));
              dialog.EnterCancelButton();
          }}});
    EXPECT_EQ(reasons, (std::vector<uint32_t>{5234, 5234, 0}));
}

// Each run opens with the focus on slot 0's face; a slot button closes the registry with its index;
// X closes it with -1 although decide is not usable.
TEST_F(NewForceRegistryTest, SlotButtonsCloseWithTheirIndexAndXWithNone)
{
    MakeRegistered(1030);
    MakeRegistered(1031);
    MakeRegistered(1032);
    FreeCities({kCityA, kCityB, kCityC});
    Found(0, 1030, kCityA);
    Found(2, 1031, kCityB);
    struct SCase {
        const char* pszName;
        int32_t nButton;  // -1: X
        int32_t nPressed;
    };
    const SCase cases[] = {
        {"slot 2's city button", 4 + 2, 6},
        {"slot 0's colour button", 8 + 0, 8},
        {"slot 3's face", 3, 3},
        {"X", -1, -1},
    };
    CNewForceManageDlg dialog;
    SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
    dialog.Initialize(param);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        uint32_t decide = 0;
        bool faceFocused = false;
        const int32_t result = Run("wait 10\n", [&] { return dialog.DoModal(nullptr); },
                                   {{2, [&] {
                                         faceFocused = g_WindowSystem.pGetFocusView() == dialog.pcGetFaceButton(0);
                                         decide = dialog.uiGetReason(CNewForceManageDlg::kDecideReason);
                                         if (c.nButton < 0) {
                                             dialog.on_ru_up(nullptr);
                                         } else if (c.nButton < 4) {
                                             Push(dialog, dialog.pcGetFaceButton(c.nButton));
                                         } else {
                                             Push(dialog, dialog.pcGetTextButton(c.nButton - 4));
                                         }
                                     }}});
        EXPECT_TRUE(faceFocused) << "each run opens with the focus on slot 0's face";
        EXPECT_EQ(decide, 5009u);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dialog.nGetPressed(), c.nPressed);
    }
}

// The right stick refuses with sound 5 on an empty slot and with no slot focused; on a founded slot
// it dissolves the force at once and marks the registry changed.
TEST_F(NewForceRegistryTest, TheRightStickDissolvesOnlyAFoundedSlot)
{
    MakeRegistered(1030);
    FreeCities({kCityA});
    Found(0, 1030, kCityA);
    CNewForceManageDlg dialog;
    SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
    dialog.Initialize(param);
    std::vector<bool> unchanged;
    std::vector<bool> founded;
    std::vector<int32_t> sounds;
    const auto press = [&](CView* focus) {
        const size_t before = Sounds().size();
        g_WindowSystem.SetFocusView(focus, focus == nullptr ? 1 : 0);
        dialog.on_r3_up(nullptr);
        unchanged.push_back(dialog.IsUnchanged());
        founded.push_back(STARTUP_UTIL::pcGetNewForce(0)->IsDataValid());
        sounds.push_back(Sounds().size() > before ? Sounds().back() : -1);
    };
    Run("wait 10\n", [&] { return dialog.DoModal(nullptr); },
        {{2, [&] {
              press(dialog.pcGetFaceButton(1));
              press(nullptr);
              press(dialog.pcGetTextButton(0));
              dialog.on_ru_up(nullptr);
          }}});
    EXPECT_EQ(unchanged, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(founded, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(sounds, (std::vector<int32_t>{5, 5, 1}));
    EXPECT_EQ(pcCity(kCityA)->eGetForce(), -1);
    EXPECT_EQ(pcPerson(1030)->eGetLocation(), -1);
}

// A visit cancelled after founding a force asks 5019 and, on yes, puts the four tables back byte for
// byte; a visit cancelled with nothing changed asks nothing.
TEST_F(NewForceRegistryTest, ACancelledVisitUndoesItsChangesAfterTheQuestion)
{
    MakeRegistered(1030);
    FreeCities({kCityA});
    const std::vector<uint8_t> before = Image();
    struct SCase {
        const char* pszName;
        bool bFound;
        uint32_t uiQuestions;
    };
    const SCase cases[] = {{"after founding", true, 1}, {"with nothing changed", false, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        g_Picks = {pcPerson(1030), pcCity(kCityA)};
        g_uiNextPick = 0;
        bool founded = false;
        int32_t opened = 0;
        m_EveryFrame = [&] {
            CNewForceManageDlg* dialog = pcRegistry();
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            ++opened;
            if (c.bFound && opened == 2 && !founded) {
                founded = true;
                Push(*dialog, dialog->pcGetFaceButton(0));
            } else if (opened == (c.bFound ? 6 : 2)) {
                dialog->EnterCancelButton();
            }
        };
        Run("wait 40\n", [&] {
            STARTUP_UTIL::ManageNewForce(&m_Heap, nullptr);
            return 0;
        });
        m_EveryFrame = nullptr;
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.uiQuestions);
        EXPECT_EQ(Image(), before);
        EXPECT_FALSE(STARTUP_UTIL::pcGetNewForce(0)->IsDataValid());
    }
}

// The further-cities list sees the map's target set to the force with the new-force kind, reset
// after; the sovereign's home city is not offered.
TEST_F(NewForceRegistryTest, TheFurtherCitiesListColoursTheMapForTheForce)
{
    MakeRegistered(1030);
    FreeCities({kCityA, kCityB});
    Found(0, 1030, kCityA);
    CForce* force = STARTUP_UTIL::pcGetNewForce(0);
    g_Seen.clear();
    g_Picks = {pcCity(kCityB)};
    g_uiNextPick = 0;
    STARTUP_UTIL::SelectNewForceCity(force, &m_Heap, nullptr);
    STARTUP_UTIL::ResetLists();
    ASSERT_EQ(g_Seen.size(), 1u);
    EXPECT_EQ(g_Seen[0].pTarget, force);
    EXPECT_EQ(g_Seen[0].eTargetKind, kMiddleMapTargetNewForce);
    EXPECT_EQ(CListManager::pGetMiddleMapTarget(), nullptr);
    EXPECT_EQ(pcCity(kCityB)->eGetForce(), force->eGetNumber());
}

// Founding, extending, a new sovereign and dissolving each leave a realm whose invariants hold once the
// new game's set-up has ordered its forces.
TEST_F(NewForceRegistryTest, DecidedVisitsKeepTheRealmsInvariants)
{
    MakeRegistered(1030);
    MakeRegistered(1031);
    FreeCities({kCityA, kCityB, kCityC});
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{});
    Found(1, 1030, kCityA);
    TurnDecideForceOrder();
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "founded";
    CForce* force = STARTUP_UTIL::pcGetNewForce(1);
    g_Picks = {pcCity(kCityB)};
    g_uiNextPick = 0;
    STARTUP_UTIL::SelectNewForceCity(force, &m_Heap, nullptr);
    STARTUP_UTIL::InitNewForceCitySoldier();
    STARTUP_UTIL::ResetLists();
    EXPECT_EQ(pcCity(kCityB)->eGetForce(), force->eGetNumber());
    TurnDecideForceOrder();
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "extended";
    Found(1, 1031, kCityC);
    EXPECT_EQ(force->eGetSovereign(), 1031);
    EXPECT_TRUE(pcPerson(1030)->IsMihakken());
    TurnDecideForceOrder();
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "new sovereign";
    STARTUP_UTIL::InitNewForceMoneyFood();
    STARTUP_UTIL::DeleteNewForce(force);
    STARTUP_UTIL::ResetLists();
    TurnDecideForceOrder();
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{}) << "dissolved";
}

}  // namespace new_force_registry_test
