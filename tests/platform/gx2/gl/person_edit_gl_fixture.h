// The screen of the officer edit pages' picture tests on the gl backend: the sample content's realm
// with id-coded UI parts, the synthetic font and the portrait cache, and made officer 1,000 named,
// with abilities, skills and years, as the editors' current officer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/sample_startup.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sample_realm_files.h"
#include "platform/gx2/gl/startup_panel_groups.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/game_system.h"
#include "startup/newgame/newgame_parts.h"
#include "support/edit_view_host.h"
#include "startup/startup_util.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"

namespace person_edit_gl_fixture {

using S = SPersonSaveData;

class PersonEditViewGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        std::vector<widget_gl_fixture::SOwnGroup> own = startup_panel_groups::PanelGroups();
        own.push_back({69, 1845, 676, 684, {}});
        own.push_back({50, 1846, 577, 579, {}});
        own.push_back({51, 1847, 580, 582, {}});
        // The name plates of the editors' holders and governors.
        own.push_back({52, 1840, 583, 591, {}});
        own.push_back(ChipGroup());
        for (const widget_gl_fixture::SOwnGroup& group : ExtraGroups()) {
            own.push_back(group);
        }
        StartScreenWithFaces({82, 79, 86, 289, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 269, 270, 6, 7,
                              8, 271, 9, 265, 95, 53, 276, 293, 34, 35, 37, 38, 42, 43, 45},
                             own);
        newgame_parts::LoadPictureGroup(m_PictureArchive);
        sample_realm_files::Start(m_Folders.Content(), &m_Heap);
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(content_builder::kSampleScenario2)));
        g_GameData.Initialize();
        pGetGame()->pGetSystemData()->Reset();
        MakeOfficer();
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(kMade));
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
            pGetGame()->pGetSystemData()->Reset();
            sample_realm_files::End();
        }
        WidgetGlFixture::TearDown();
    }
    // The middle map's group as the sample carries it, but with a size for the force-colour chip (part
    // 1126) and its frame (1127), which the sample leaves without one.
    static widget_gl_fixture::SOwnGroup ChipGroup()
    {
        widget_gl_fixture::SOwnGroup group{84, 1784, 1091, 1188, {}, content_builder::kMiddleMapLayout};
        for (int32_t part = 1091; part <= 1188; ++part) {
            group.aSizes.push_back(part == 1126   ? content_builder::SIdCodedPartSize{20, 20}
                                   : part == 1127 ? content_builder::SIdCodedPartSize{24, 24}
                                                  : content_builder::MiddleMapPartSize(part));
        }
        return group;
    }
    // Groups a test of its own needs besides the screen's.
    virtual std::vector<widget_gl_fixture::SOwnGroup> ExtraGroups() const { return {}; }
    // Made officer 1000: named, with a reading, the face and arm of officer 0, abilities, two skills,
    // officer 0's tactic, born 170 and dying 230.
    static void MakeOfficer()
    {
        const S* model = g_GameData.cGetPersonElement()->pGetRecord(0);
        S* r = g_GameData.cGetPersonElement()->pGetRecord(kMade);
        std::memcpy(r->aby, model->aby, sizeof(r->aby));
        r->Set<S::kNumber>(kMade);
        std::memset(r->aby + S::kMeiName.uiOffset, 0, S::kMeiName.uiLength);
        std::memset(r->aby + S::kSeiName.uiOffset, 0, S::kSeiName.uiLength);
        std::memset(r->aby + S::kRuby.uiOffset, 0, S::kRuby.uiLength);
        std::memset(r->aby + S::kAzaName.uiOffset, 0, S::kAzaName.uiLength);
        std::memset(r->aby + S::kAzaRuby.uiOffset, 0, S::kAzaRuby.uiLength);
        std::memcpy(r->aby + S::kSeiName.uiOffset, "\x8a\x41", 2);
        std::memcpy(r->aby + S::kMeiName.uiOffset, "\x8a\x40", 2);
        std::memcpy(r->aby + S::kRuby.uiOffset, "\xb6\xde\xb6\xde", 4);
        r->Set<S::kSex>(0);
        r->Set<S::kBirthYear>(170);
        r->Set<S::kDebutYear>(184);
        r->Set<S::kDeathYear>(230);
        r->Set<S::kTousotsuBase>(72);
        r->Set<S::kBuryokuBase>(85);
        r->Set<S::kChiryokuBase>(64);
        r->Set<S::kSeijiBase>(58);
        for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
            r->SetAt<S::kSkill>(s, s == 3 || s == 12 ? 1 : 0);
        }
        r->Set<S::kBloodRelation>(kMade);
        r->Set<S::kFather>(-1);
        r->Set<S::kMother>(-1);
        r->Set<S::kBrotherInLaw>(-1);
        for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
            r->SetAt<S::kMatePerson>(i, -1);
        }
    }
    // The frame after the views settled, at half size; every wait cancelled after it.
    static plat::SGx2Frame Picture(const std::function<void()>& run)
    {
        static constexpr int32_t kPictureFrame = 24;
        return SteppedPicture(kPictureFrame, kPictureFrame - 1, run, {});
    }
    plat::SGx2Frame HostPicture(int32_t campaign)
    {
        return Picture([&] {
            edit_view_host::CEditViewHost host(campaign, {});
            host.nRun(&m_Heap);
        });
    }

    static constexpr int32_t kMade = 1000;
    content_builder::Bytes m_PictureArchive;
    bool m_bUp = false;
};

// Whether a record editor's minimap is no larger than the map its dots are laid out for (206 x 172):
// 40 pixels right of that map, mid-height, the dialog shows, not the minimap's ground. mapX, mapY: the
// minimap's place in the editor (1,024 x 512, centred on the 1,280 x 720 screen); the picture may be
// at half size.
inline bool bMinimapAsLargeAsItsMap(const plat::SGx2Frame& picture, int32_t mapX, int32_t mapY)
{
    const uint32_t scale = 1280 / picture.uiWidth;
    const auto pixel = [&](int32_t x, int32_t y) {
        const uint32_t sx = static_cast<uint32_t>(128 + mapX + x) / scale;
        const uint32_t sy = static_cast<uint32_t>(104 + mapY + y) / scale;
        const uint8_t* p = &picture.Pixels[(size_t{sy} * picture.uiWidth + sx) * 4];
        return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    };
    return pixel(4, 156) != pixel(246, 86);
}

}  // namespace person_edit_gl_fixture
