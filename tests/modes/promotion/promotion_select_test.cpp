// The promotion event's dialogs on the gl backend, played by input scripts: the house choice (locked
// kinds with their reasons, a locked button's push, the cancel question answered no and yes, the
// decide after its fade), the candidate cards (five and three, the pad ring, decide and cancel, the
// words by the ability thresholds), the new officer's edit in the promoted mode, and the whole event
// through all three; pictures of the house and candidate dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batteki_life_fixture.h"
#include "promotion_parts_support.h"
#include "scripted_run.h"
#include "content_builder/part_look.h"
#include "content_builder/sample_portraits.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/heika.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/result.h"
#include "gamedata/tactics.h"
#include "edit/creation/person_edit_view.h"
#include "modes/promotion/batteki_city_info.h"
#include "modes/promotion/batteki_creation.h"
#include "modes/promotion/batteki_select.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/vpad/vpad.h"
#include "shell/frame_pump.h"
#include "shell/headless/sjis_text.h"
#include "support/content_messages.h"
#include "support/screen/input_script.h"
#include "strategy/screen/info_win.h"
#include "support/refusing_heap.h"
#include "support/text_golden.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace promotion_test {

namespace {

// The gl screen with the groups the dialogs load: the sample's buttons, frames, cursor frames,
// markers, separator (50) and window frame (101), and its promotion groups: the house pictures (247),
// the candidate plate (52) and the dialogs' frame (65); the portrait cache over the sample's faces;
// the pad and the software keyboard.
class CSelectGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    // look: how the sample's groups are drawn (id-coded, or as the player's set draws them).
    void Start(content_builder::EPartLook look = content_builder::EPartLook::ID_CODED) {
        m_eLook = look;
        WidgetGlFixture::SetUp();
        WritePromotionParts(m_Resources);
        StartScreenWithFaces({22, 23, 24, 26, 38, 50, 53, 79, 83, 101, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
                              235, 276, 293, 295},
                             {});
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        batteki::SetAllocator(&m_Heap);
    }
    void Stop() {
        batteki::SetAllocator(nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafeSwkbdManager::TermInstance();
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        WidgetGlFixture::TearDown();
    }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    static plat::SGx2Frame Picture() {
        Frame();
        return HalfSize(Frame());
    }
    using WidgetGlFixture::Frame;
};

std::string strMessage(uint32_t n) { return CreateMessage(CMsgArgs(n)); }

// What a selection dialog shows, as one line whenever it changes: the focused button, whether the
// decide button can be pushed.
class CDialogWatch {
public:
    explicit CDialogWatch(const CBattekiSelectDialogBase& dialog) : m_rDialog(dialog) {}
    void operator()(int32_t /*frame*/) {
        const CQuorStrNarButton* decide = m_rDialog.pcGetDecide();
        std::string line = "focus " + std::to_string(m_rDialog.nGetFocusedButton());
        if (decide != nullptr && g_WindowSystem.pGetFocusView() == decide) {
            line = "focus decide";
        }
        line += std::string(", decide ") + (decide != nullptr && decide->isPushable() ? "free" : "locked");
        if (m_Lines.empty() || m_Lines.back() != line) {
            m_Lines.push_back(line);
        }
    }
    std::vector<std::string> m_Lines;

private:
    const CBattekiSelectDialogBase& m_rDialog;
};

}  // namespace

class CBattekiSelectTest : public CPromotionTest {
protected:
    void SetUp() override {
        CPromotionTest::SetUp();
        g_GameData.cGetSkillElement()->Bind();
        m_pScreen = std::make_unique<CSelectGlScreen>();
        m_pScreen->Start();
    }
    void TearDown() override {
        m_pScreen->Stop();
        m_pScreen.reset();
        CPromotionTest::TearDown();
    }
    // Candidate record k with abilities (leadership, war, intelligence, politics as the record holds
    // them) and skills.
    static void Candidate(int32_t k, std::initializer_list<int32_t> params,
                          std::initializer_list<int32_t> skills = {}) {
        CBattekiPerson* record = pcRecord(k);
        record->SetNumber(k);
        record->SetActive(true);
        uint32_t i = 0;
        for (const int32_t v : params) {
            record->SetRecordedParam(i++, v);
        }
        for (uint32_t s = 0; s < 20; ++s) {
            record->SetSkills(s, 0);
        }
        for (const int32_t s : skills) {
            record->SetSkills(static_cast<uint32_t>(s), 1);
        }
    }

    std::unique_ptr<CSelectGlScreen> m_pScreen;
};

// ======== the sample's promotion groups ========

// The sample's promotion groups load by the group table's rows and hold their parts in the sizes the
// screens lay them out: the house pictures in the buttons' size, the plates and frames as nine tiles,
// the radar's ground and overlay, the panels' bars, success frame and rule, the troop-arm icons' strip.
TEST_F(CBattekiSelectTest, TheSamplesPromotionGroupsHoldTheirPartsInTheirSizes) {
    struct SCase {
        int32_t nGroup;
        int32_t nFirst;
        int32_t nLast;
        int32_t nWidth;
        int32_t nHeight;
    };
    const SCase cases[] = {
        {247, 4495, 4499, CBattekiSelectHouseDialog::kWidth, CBattekiSelectHouseDialog::kHeight},
        {52, 583, 591, 8, 8},     {65, 640, 648, 16, 16},   {245, 4480, 4488, 8, 8},
        {248, 4500, 4508, 8, 8},  {246, 4489, 4489, 240, 200}, {246, 4490, 4490, 160, 160},
        {246, 4491, 4491, 228, 28}, {246, 4492, 4492, 192, 28}, {246, 4493, 4493, 44, 24},
        {246, 4494, 4494, 224, 8}, {335, 6030, 6030, 360, 20},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nGroup);
        CPartsMgr* parts = pGetPartsMgr();
        ASSERT_NE(parts, nullptr);
        EXPECT_EQ(static_cast<int32_t>(parts->GetG1TID(static_cast<ESurfaceParts>(c.nFirst))), c.nGroup);
        LoadDialogParts(c.nGroup, 1);
        for (int32_t part = c.nFirst; part <= c.nLast; ++part) {
            CREGION region;
            ASSERT_NE(parts->pGetParts(static_cast<ESurfaceParts>(part), &region), nullptr) << part;
            EXPECT_EQ(region.width, c.nWidth) << part;
            EXPECT_EQ(region.height, c.nHeight) << part;
        }
        LoadDialogParts(c.nGroup, 0);
    }
}

// ======== the house choice ========

// Houses of kinds 2, 7 and 4 with the faces kinds 2 and 7 take all in use: kinds 2 and 7 are locked
// for want of a face, kinds 0 and 5 for want of a house; the locked kind-7 button's push changes
// nothing, the cancel answered no keeps the dialog, kind 4 is pushed and decided after the fade.
TEST_F(CBattekiSelectTest, HouseButtonsByKindAndTheirLocks) {
    AddHouse(kCity, 1, 7, 2);
    AddHouse(kCity, 2, 4, 2);
    for (int32_t k = 0; k < 18; ++k) {
        TakeSlot(batteki::kSlotFirst + k, batteki::kFaceFirst + k);
    }
    Rebuild();
    const uint32_t before = m_pScreen->uiHeapUsed();
    {
        CBattekiSelectHouseDialog dialog;
        dialog.Setup(nullptr, SBattekiSelectHouseParam{static_cast<EForce>(kForce), -1});
        CDialogWatch watch(dialog);
        std::vector<std::string> locks;
        plat::SGx2Frame picture;
        const auto seen = [&](int32_t frame) {
            watch(frame);
            if (frame == 1) {
                ASSERT_NE(dialog.pcGetCancel(), nullptr);
                EXPECT_TRUE(dialog.pcGetCancel()->isPushable());
                EXPECT_TRUE(dialog.pcGetCancel()->isEnable());
                for (int32_t i = 0; i < CBattekiSelectDialogBase::kButtonNum; ++i) {
                    const auto* button = static_cast<const CQuorNarButton*>(dialog.pcGetButton(i));
                    ASSERT_NE(button, nullptr) << i;
                    locks.push_back(button->isPushable() ? "free" : button->GetNarrationMsg());
                    // Each house button carries the cursor frame over its whole picture.
                    EXPECT_EQ(button->rcGetCursorFrame(), CREGION(0, 0, CBattekiSelectHouseDialog::kWidth,
                                                                  CBattekiSelectHouseDialog::kHeight))
                        << i;
                }
            }
            if (frame == 24) {
                picture = CSelectGlScreen::Picture();
            }
        };
        yes_no_script::PushAnswer(false);
        mes_transcript::Clear();
        CScriptedRun run(
            "wait 2\n"
            "press RIGHT\nwait 2\npress A\nwait 2\n"  // kind 7: locked
            "press B\nwait 2\n"                       // cancel? no
            "press RIGHT\nwait 2\npress A\nwait 12\n" // kind 4
            "press DOWN\nwait 2\npress A\n",
            200, seen);
        const int32_t result = run([&] { return dialog.DoModal(nullptr); });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dialog.GetParam().eResult, 4);
        EXPECT_EQ(locks, (std::vector<std::string>{strMessage(11103), strMessage(11103), "free", strMessage(11101),
                                                  strMessage(11101)}));
        EXPECT_EQ(watch.m_Lines, (std::vector<std::string>{"focus 0, decide locked", "focus 1, decide locked",
                                                          "focus 2, decide locked", "focus 2, decide free",
                                                          "focus decide, decide free"}));
        EXPECT_EQ(Messages(), (std::vector<int32_t>{11102}));
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "select_house", picture));
    }
    EXPECT_EQ(m_pScreen->uiHeapUsed(), before);
}

// The cancel answered yes ends the house choice with no kind; the controller answers -1.
TEST_F(CBattekiSelectTest, HouseCancelAnsweredYes) {
    yes_no_script::PushAnswer(true);
    CScriptedRun run("wait 2\npress A\nwait 2\npress B\n", 60);
    const EHouseDesignKind kind = run([&] {
        return CBattekiSelectHouseCtrl::DoCommand(nullptr, nullptr, static_cast<EForce>(kForce));
    });
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(Messages(), (std::vector<int32_t>{11102}));
}

// The house choice on the player's set shows its focus from its first frame: the focused house's
// cursor frame is lighter than every other house's over a whole pulse of the focus, first on the first
// house (where the dialog puts the focus) and, after RIGHT, on the second. The row holds free and
// locked houses alike.
TEST_F(CBattekiSelectTest, TheFocusedHouseStandsOutFromItsFirstFrame) {
    m_pScreen->Stop();
    m_pScreen = std::make_unique<CSelectGlScreen>();
    m_pScreen->Start(content_builder::EPartLook::PLAYER);
    AddHouse(kCity, 1, 7, 2);
    for (int32_t k = 0; k < 18; ++k) {
        TakeSlot(batteki::kSlotFirst + k, batteki::kFaceFirst + k);
    }
    Rebuild();
    CBattekiSelectHouseDialog dialog;
    dialog.Setup(nullptr, SBattekiSelectHouseParam{static_cast<EForce>(kForce), -1});
    // The mean level of the three channels over the ring of width 3 along a house button's edges.
    const auto ring = [&dialog](const plat::SGx2Frame& frame, int32_t i) {
        const CButton* button = dialog.pcGetButton(i);
        const CNPOINT at = button->ptGetAreaPosAbs();
        const CREGION& area = button->rcGetArea();
        uint64_t sum = 0;
        uint32_t n = 0;
        for (int32_t y = 0; y < area.height; ++y) {
            for (int32_t x = 0; x < area.width; ++x) {
                const bool edge = x < 3 || y < 3 || x >= area.width - 3 || y >= area.height - 3;
                const bool corner = (x < 12 || x >= area.width - 12) && (y < 12 || y >= area.height - 12);
                if (!edge || corner) {
                    continue;
                }
                const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(at.x + x),
                                                           static_cast<uint32_t>(at.y + y));
                sum += uint64_t{p[0]} + p[1] + p[2];
                n += 3;
            }
        }
        return n != 0 ? static_cast<double>(sum) / n : 0.0;
    };
    // From the first frame for a whole pulse (one second), then again after the move.
    std::vector<std::string> faults;
    int32_t looked = 0;
    const auto seen = [&](int32_t frame) {
        const int32_t focused = frame <= 32 ? 0 : frame >= 40 && frame <= 72 ? 1 : -1;
        if (focused < 0) {
            return;
        }
        ASSERT_EQ(dialog.nGetFocusedButton(), focused) << "frame " << frame;
        const plat::SGx2Frame picture = CSelectGlScreen::Frame();
        const double lit = ring(picture, focused);
        for (int32_t i = 0; i < CBattekiSelectDialogBase::kButtonNum; ++i) {
            if (i != focused && lit < ring(picture, i) + 12.0) {
                faults.push_back("frame " + std::to_string(frame) + ": house " + std::to_string(focused) + " at " +
                                 std::to_string(lit) + ", house " + std::to_string(i) + " at " +
                                 std::to_string(ring(picture, i)));
            }
        }
        ++looked;
    };
    yes_no_script::PushAnswer(true);
    CScriptedRun run("wait 34\npress RIGHT\nwait 40\npress B\n", 120, seen);
    run([&] { return dialog.DoModal(nullptr); });
    EXPECT_EQ(looked, 65);
    EXPECT_TRUE(faults.empty()) << faults.size() << " frames, first: " << faults.front();
}

// ======== the information shortcut ========

namespace {

// The shortcut's run recorded, then the strategy screen's window itself.
void RunSeenCityInfo(ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* listHeap, ECity city) {
    RecordCityInfo(allocator, listHeap, city);
    RunCityInfoWin(allocator, listHeap, city);
}

}  // namespace

// ZL in the house and candidate dialogs opens the city information window on the sovereign's city
// (picture: the window over the darkened house dialog), the focus taken from the dialog meanwhile;
// B closes it, and the dialog has its focus back and goes on (a cancel answered yes); nothing of the window is left on
// the heap.
TEST_F(CBattekiSelectTest, InformationShortcutOpensTheCityWindow) {
    batteki::InstallCityInfo(&RunSeenCityInfo);
    // The catalogues the information window walks: bound, their records empty.
    g_GameData.cGetRankElement()->Bind();
    g_GameData.cGetCityTypeElement()->Bind();
    g_GameData.cGetHeikaElement()->Bind();
    g_GameData.cGetTacticsElement()->Bind();
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetResultElement()->Bind();
    for (uint32_t r = 0; r < CResultElement::kCapacity; ++r) {
        g_GameData.cGetResultElement()->pGetRecord(r)->Set<SResultSaveData::kDistrict>(-1);
    }
    CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
    armies->Bind();
    for (uint32_t a = 0; a < 6; ++a) {
        armies->pGetRecord(a)->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(a));
        armies->pGetRecord(a)->Set<SForeignerGunzeiSaveData::kLeader>(-1);
        armies->pGetRecord(a)->Set<SForeignerGunzeiSaveData::kCity>(-1);
    }
    Candidate(0, {70, 40, 40, 40});
    Candidate(1, {30, 60, 55, 52});
    Candidate(2, {50, 50, 50, 50});
    const uint32_t before = m_pScreen->uiHeapUsed();
    for (const bool house : {false, true}) {
        SCOPED_TRACE(house ? "house" : "candidate");
        g_CityInfoSeen = SCityInfoSeen{};
        SBattekiSelectPersonParam param;
        for (int32_t i = 0; i < 3; ++i) {
            param.anPerson[i] = i;
            param.anFace[i] = i;
        }
        std::unique_ptr<CBattekiSelectDialogBase> dialog;
        std::function<int32_t()> modal;
        if (house) {
            auto* houseDialog = new CBattekiSelectHouseDialog();
            houseDialog->Setup(nullptr, SBattekiSelectHouseParam{static_cast<EForce>(kForce), -1});
            dialog.reset(houseDialog);
            modal = [houseDialog] { return houseDialog->DoModal(nullptr); };
        } else {
            auto* personDialog = new CBattekiSelectPersonDialog(param);
            dialog.reset(personDialog);
            modal = [personDialog] { return personDialog->DoModal(); };
        }
        CDialogWatch watch(*dialog);
        plat::SGx2Frame picture;
        const auto seen = [&](int32_t frame) {
            watch(frame);
            if (frame == 60 && house) {
                picture = CSelectGlScreen::Picture();
            }
        };
        yes_no_script::PushAnswer(true);
        CScriptedRun run("wait 2\npress ZL\nwait 60\npress B\nwait 40\npress B\n", 200, seen);
        const int32_t result = run(modal);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(g_CityInfoSeen.nRuns, 1);
        EXPECT_EQ(g_CityInfoSeen.nCity, kCity);
        EXPECT_TRUE(g_CityInfoSeen.bFocusTaken);
        ASSERT_FALSE(watch.m_Lines.empty());
        EXPECT_EQ(watch.m_Lines.front(), "focus 0, decide locked");
        EXPECT_EQ(watch.m_Lines.back(), "focus 0, decide locked");
        if (house) {
            EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "select_house_info", picture));
        }
        dialog.reset();
    }
    batteki::InstallCityInfo(nullptr);
    EXPECT_EQ(m_pScreen->uiHeapUsed(), before);
}

// ======== the candidate choice ========

// Five cards: the ring wraps right past the last, the first card pushed frees the decide button, up
// reaches it and its push decides; with three cards left from the first reaches the third, and the
// cancel answered yes leaves no choice.
TEST_F(CBattekiSelectTest, CandidateCardsRingDecideAndCancel) {
    SetParam(576, 60);
    SetParam(577, 50);
    SetParam(578, 200);
    Candidate(0, {70, 40, 40, 40}, {1, 4});
    Candidate(1, {30, 60, 55, 52});
    Candidate(2, {50, 50, 50, 50}, {2});
    Candidate(3, {20, 30, 40, 45}, {0, 3, 7});
    Candidate(4, {65, 20, 20, 20});
    for (int32_t skill = 0; skill < 8; ++skill) {
        uint8_t* name =
            g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(skill))->pbyGet<SSkillSaveData::kName>();
        name[0] = 'S';
        name[1] = static_cast<uint8_t>('0' + skill);
    }
    const uint32_t faces = content_builder::kSamplePlainFaces;
    const uint32_t before = m_pScreen->uiHeapUsed();
    {
        SBattekiSelectPersonParam param;
        for (int32_t i = 0; i < 5; ++i) {
            param.anPerson[i] = 4 - i;
            param.anFace[i] = static_cast<int32_t>(static_cast<uint32_t>(i) % faces);
        }
        CBattekiSelectPersonDialog dialog(param);
        CDialogWatch watch(dialog);
        std::string texts;
        plat::SGx2Frame picture;
        const auto seen = [&](int32_t frame) {
            watch(frame);
            if (frame == 1) {
                for (int32_t i = 0; i < 5; ++i) {
                    const CBattekiSelectPersonButton* card = dialog.pcGetCard(i);
                    ASSERT_NE(card, nullptr) << i;
                    int32_t kinds[2] = {-1, -1};
                    int32_t count = 0;
                    const uint32_t message = CBattekiSelectPersonButton::uiTextMessage(
                        static_cast<EHouseDesignKind>(2), card->eGetSlot(), kinds, count);
                    texts += "card " + std::to_string(i) + " record " + std::to_string(card->eGetSlot()) + " #" +
                             std::to_string(message);
                    for (int32_t k = 0; k < count; ++k) {
                        const char* name = CBattekiSelectPersonButton::strAbilityName(kinds[k]);
                        texts += " " + headless_text::strSjisToUtf8(name);
                    }
                    texts += ":";
                    for (uint32_t t = 0; t < card->uiGetTextNum(); ++t) {
                        texts += " [" + headless_text::strSjisToUtf8(card->strGetText(t)) + "]";
                    }
                    texts += "\n";
                }
            }
            if (frame == 30) {
                picture = CSelectGlScreen::Picture();
            }
        };
        CScriptedRun run("wait 2\n"
                         "press RIGHT\npress RIGHT\npress RIGHT\npress RIGHT\npress RIGHT\nwait 2\n"
                         "press RIGHT\nwait 2\npress A\nwait 20\n"
                         "press UP\nwait 2\npress A\n",
                         120, seen);
        EXPECT_EQ(run([&] { return dialog.DoModal(); }), 1);
        EXPECT_EQ(param.nResult, 3);
        EXPECT_EQ(watch.m_Lines,
                  (std::vector<std::string>{"focus 0, decide locked", "focus 1, decide locked",
                                            "focus 2, decide locked", "focus 3, decide locked",
                                            "focus 4, decide locked", "focus 0, decide locked",
                                            "focus 1, decide locked", "focus 1, decide free",
                                            "focus decide, decide free"}));
        EXPECT_TRUE(text_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR "/select_person.txt", texts));
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "select_person", picture));
    }
    EXPECT_EQ(m_pScreen->uiHeapUsed(), before);
    {
        SBattekiSelectPersonParam param;
        for (int32_t i = 0; i < 3; ++i) {
            param.anPerson[i] = i;
            param.anFace[i] = i;
        }
        CBattekiSelectPersonDialog dialog(param);
        CDialogWatch watch(dialog);
        yes_no_script::PushAnswer(false);
        yes_no_script::PushAnswer(true);
        mes_transcript::Clear();
        CScriptedRun run("wait 2\npress LEFT\nwait 2\npress A\nwait 2\npress B\nwait 2\npress B\n", 60,
                         std::ref(watch));
        EXPECT_EQ(run([&] { return dialog.DoModal(); }), 0);
        EXPECT_EQ(param.nResult, -1);
        EXPECT_EQ(dialog.nGetButtonNum(), 0);
        EXPECT_EQ(watch.m_Lines[0], "focus 0, decide locked");
        EXPECT_EQ(watch.m_Lines[1], "focus 2, decide locked");
        EXPECT_EQ(watch.m_Lines[2], "focus 2, decide free");
        EXPECT_EQ(Messages(), (std::vector<int32_t>{11131, 11131}));
    }
}

// The card's words: the first rule that holds, the abilities named in the order of their values
// (equal values in the order leadership, war, politics, intelligence).
TEST_F(CBattekiSelectTest, CandidateWordsByTheThresholds) {
    SetParam(576, 60);
    SetParam(577, 50);
    SetParam(578, 150);
    struct SCase {
        const char* pszName;
        int32_t nKind;
        int32_t nSlot;
        bool bSpecial;
        std::vector<int32_t> params;  // as the record holds them: leadership, war, intelligence, politics
        uint32_t uiMessage;
        std::vector<int32_t> named;
    };
    const SCase cases[] = {
        {"a top above 576", 2, 0, false, {70, 40, 40, 40}, 11127, {0}},
        {"intelligence on top", 2, 0, false, {30, 40, 70, 40}, 11127, {3}},
        {"equal tops name the earlier", 2, 1, false, {40, 55, 40, 55}, 11128, {1, 2}},
        {"a second a clear lead above 577", 2, 0, false, {58, 30, 30, 56}, 11128, {0, 2}},
        {"a second less than 5 ahead", 2, 0, false, {58, 52, 30, 56}, 11129, {0}},
        {"a low sum", 2, 0, false, {40, 30, 30, 30}, 11130, {0}},
        {"the special candidate", 2, 4, true, {90, 30, 30, 30}, 11126, {0}},
        {"slot 4 without the flag", 2, 4, false, {90, 30, 30, 30}, 11127, {0}},
        {"kind 5, slot 2: top and last", 5, 2, false, {50, 40, 30, 60}, 11123, {2, 3}},
        {"kind 5, slot 1: top and second", 5, 1, false, {50, 40, 30, 60}, 11122, {2, 0}},
        {"kind 5, slot 4 without the flag", 5, 4, false, {50, 40, 30, 60}, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        batteki::SetSpecialCandidate(c.bSpecial);
        Candidate(c.nSlot, {c.params[0], c.params[1], c.params[2], c.params[3]});
        int32_t kinds[2] = {-1, -1};
        int32_t count = 0;
        EXPECT_EQ(CBattekiSelectPersonButton::uiTextMessage(static_cast<EHouseDesignKind>(c.nKind),
                                                            static_cast<EBattekiPerson>(c.nSlot), kinds, count),
                  c.uiMessage);
        EXPECT_EQ(std::vector<int32_t>(kinds, kinds + count), c.named);
    }
    batteki::SetSpecialCandidate(false);
}

// ======== the whole event ========

namespace {

int32_t nSelectLastTurn() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kLastBattekiTurn>(); }

// The player's part of the whole event: house kind 2 (the first button) decided, the first card
// decided, then the new officer's family name, given name and reading typed (the keyboard's texts are
// UTF-8) and the view's decide button pushed.
constexpr const char* kEventScript =
    "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 10\n"
    "press A\nwait 2\npress UP\nwait 2\npress A\nwait 20\n"
    "keyboard \"\xe6\x9e\x97\" ok 3\npress A\nwait 10\npress DOWN\nwait 2\n"
    "keyboard \"\xe5\x85\x89\" ok 3\npress A\nwait 10\npress DOWN\nwait 2\n"
    "keyboard \"\xe3\x82\x8a\xe3\x82\x93\" ok 3\npress A\nwait 10\n"
    "press UP\npress UP\npress UP\nwait 2\npress A\n";

}  // namespace

// The whole event by input: the adviser's yes, the house kind, five candidates, the first card's
// candidate made an officer in slot 750 and named on the keyboard, the others released; the
// transcript is the golden's.
TEST_F(CBattekiSelectTest, EventMakesThePromotedOfficer) {
    yes_no_script::PushAnswer(true);
    g_StandInJournal.Clear();
    ClearCreatedMessages();
    CNotesHeard notes;
    CScriptedRun run(kEventScript, 900);
    run([&] {
        DoBattekiEvent(pcPlayer());
        return 0;
    });
    const EBattekiPerson chosen = g_GameData.cGetBattekiPersonElement()->eGetValidBattekiPerson();
    ASSERT_GE(chosen, 0);
    for (int32_t k = 0; k < batteki::kCandidateNum; ++k) {
        EXPECT_EQ(pcRecord(k)->IsActive(), k == chosen) << k;
    }
    const CBattekiPerson* record = pcRecord(chosen);
    EXPECT_EQ(record->eGetPerson(), batteki::kSlotFirst);
    EXPECT_EQ(record->eGetHouseKind(), 2);
    const CPerson* officer = pcPerson(batteki::kSlotFirst);
    ASSERT_NE(officer, nullptr);
    EXPECT_TRUE(officer->IsDataValid());
    EXPECT_EQ(officer->pGetRecord()->nGet<SPersonSaveData::kTousotsuBase>(), record->nGetRecordedParam(0));
    EXPECT_EQ(nSelectLastTurn(), 0);
    EXPECT_EQ(g_PersonEditManager.eGetCurrentPerson(), batteki::kSlotFirst);
    EXPECT_EQ(notes.m_Lines, (std::vector<std::string>{"promotion officer=750 force=0 house=2 candidate=" +
                                                       std::to_string(chosen)}));
    std::string text;
    for (const std::string& line : Transcript()) {
        text += line + "\n";
    }
    text += "officer " + std::to_string(record->eGetPerson()) + " record " + std::to_string(chosen) + " face " +
            std::to_string(officer->nGetFace()) + " abilities " + std::to_string(record->nGetRecordedParam(0)) + " " +
            std::to_string(record->nGetRecordedParam(1)) + " " + std::to_string(record->nGetRecordedParam(2)) + " " +
            std::to_string(record->nGetRecordedParam(3)) + " name " +
            headless_text::strSjisToUtf8(reinterpret_cast<const char*>(
                officer->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>())) +
            headless_text::strSjisToUtf8(reinterpret_cast<const char*>(
                officer->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>())) +
            "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR "/promotion_event.txt", text));
    // In the player's set the instructor who brings the candidates addresses the ruler as his lord.
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const std::string brought = content.strShownMade({11117});
    EXPECT_EQ(brought.rfind("My lord ", 0), 0u) << brought;
    // A promoted officer now exists: the next turn has no event.
    g_GameData.SetCurrentTurn(6);
    EXPECT_TRUE(IsBattekiEventAbsolutelyFail(pcPlayer()));
}

// The new officer's edit: the view's decide refused while he has no name (the dialog goes on), then
// his names typed (the family name in half-width Latin letters, taken full-width) and the decide ends it.
TEST_F(CBattekiSelectTest, EditDecidesOnlyOnceNamed) {
    int32_t decideLocked = -1;
    CScriptedRun run("wait 2\npress UP\nwait 2\npress A\nwait 4\npress DOWN\nwait 2\n"
                     "keyboard \"Li\" ok 3\npress A\nwait 10\npress DOWN\nwait 2\n"
                     "keyboard \"\xe5\x85\x89\" ok 3\npress A\nwait 10\npress DOWN\nwait 2\n"
                     "keyboard \"\xe3\x82\x8a\xe3\x82\x93\" ok 3\npress A\nwait 10\n"
                     "press UP\npress UP\npress UP\nwait 2\npress A\n",
                     400, [&](int32_t frame) {
                         if (frame == 8) {
                             // The decide was pushed at frame 5: still running, still unnamed.
                             const uint8_t* family =
                                 pcPerson(batteki::kSlotFirst)->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>();
                             decideLocked = family[0] == 0 ? 1 : 0;
                         }
                     });
    const bool made = run([&] {
        return bEditBattekiPerson(pcPlayer(), static_cast<EBattekiPerson>(1), 1901, static_cast<EHouseDesignKind>(7));
    });
    ASSERT_TRUE(made);
    EXPECT_EQ(decideLocked, 1);
    EXPECT_GT(run.nFrames(), 30);
    const SPersonSaveData* r = pcPerson(batteki::kSlotFirst)->pGetRecord();
    EXPECT_EQ(headless_text::strSjisToUtf8(reinterpret_cast<const char*>(r->pbyGet<SPersonSaveData::kSeiName>())),
              "\xef\xbc\xac\xef\xbd\x89");
    EXPECT_EQ(headless_text::strSjisToUtf8(reinterpret_cast<const char*>(r->pbyGet<SPersonSaveData::kMeiName>())),
              "\xe5\x85\x89");
    EXPECT_EQ(pcRecord(1)->eGetHouseKind(), 7);
}

// The edit has no cancel button: the pad's B leaves it open, a cancel record (the pointer's right
// button) ends it with the officer as he stands.
TEST_F(CBattekiSelectTest, EditIgnoresBAndEndsOnACancelRecord) {
    int32_t openAfterB = -1;
    CScriptedRun run("wait 4\npress B\nwait 4\n", 100, [&](int32_t frame) {
        if (frame == 12) {
            CView* modal = g_WindowSystem.pGetModalView();
            openAfterB = modal != nullptr ? 1 : 0;
            if (modal != nullptr) {
                SEventRecord cancel{};
                cancel.nType = SEventRecord::kTypeRightUp;
                modal->EventHandle(cancel);
            }
        }
    });
    const bool made = run([&] {
        return bEditBattekiPerson(pcPlayer(), static_cast<EBattekiPerson>(1), 1901, static_cast<EHouseDesignKind>(7));
    });
    EXPECT_TRUE(made);
    EXPECT_EQ(openAfterB, 1);
    EXPECT_LT(run.nFrames(), 40);
}

// A refusal, a cancelled house choice or a cancelled candidate choice closes the event with the turn
// stamped and every record released; with all 36 reserved slots taken the chosen candidate cannot be
// made and the event closes the same way, without the edit; so does the event whose candidate background
// cannot be had, its black lifted.
TEST_F(CBattekiSelectTest, RefusalCancelAndNoSlotStampTheTurn) {
    struct SCase {
        const char* pszName;
        std::vector<bool> answers;
        const char* pszScript;
        bool bSlotsTaken;
        bool bTalk;
        bool bNoBackground = false;
    };
    const SCase cases[] = {
        {"refused", {false, true}, "", false, false},
        {"house cancelled", {true, true}, "wait 2\npress B\n", false, false},
        {"candidate cancelled", {true, true},
         "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 10\npress B\n", false, true},
        {"no free slot", {true},
         "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\nwait 10\npress A\nwait 2\npress UP\nwait 2\n"
         "press A\n",
         true, true},
        // The candidate background's picture cannot be had: no candidate is offered, and the black the
        // house choice's decide left is lifted.
        {"no candidate background", {true}, "wait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\n", false, false,
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        mes_transcript::Clear();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kLastBattekiTurn>(0);
        for (int32_t p = batteki::kSlotFirst; p <= batteki::kSlotLast; ++p) {
            if (c.bSlotsTaken) {
                TakeSlot(p, 7);
            } else {
                Person(p).Mibun(kMibunShibou);
            }
        }
        Rebuild();
        for (const bool a : c.answers) {
            yes_no_script::PushAnswer(a);
        }
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
        // No picture sprite can be had (the house dialog goes without its decorations).
        CRefusingHeap refusing(*m_pScreen->pHeap(), c.bNoBackground ? sizeof(CImageSprite) : 0);
        batteki::SetAllocator(&refusing);
        g_StandInJournal.Clear();
        CScriptedRun run(c.pszScript, 300);
        run([&] {
            DoBattekiEvent(pcPlayer());
            return 0;
        });
        batteki::SetAllocator(m_pScreen->pHeap());
        const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->pGetScreenEffect()->nGetLevel(), 0);
        EXPECT_EQ(screen->pGetScreenEffect()->nGetTargetLevel(), 0);
        EXPECT_FALSE(screen->pGetScreenEffect()->isActive());
        EXPECT_EQ(g_GameData.cGetBattekiPersonElement()->eGetValidBattekiPerson(), -1);
        EXPECT_EQ(nSelectLastTurn(), 5);
        EXPECT_EQ(g_PersonEditManager.eGetCurrentPerson(), -1);
        const std::vector<int32_t> shown = Messages();
        // No welcome speeches for an officer who was never made; the candidates' talk only over their
        // background.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 11134), 0);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 11110), c.bTalk ? 1 : 0);
    }
}

}  // namespace promotion_test
