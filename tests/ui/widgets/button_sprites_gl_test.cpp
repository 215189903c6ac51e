// A text button's sprites in the sprite list, on the gl backend from the id-coded UI parts: focused, the
// base sprite shows the normal image and the focus sprite (two priorities above) the focus image over
// it, with the caption layer three above; pushed and focused, the base shows the push image, the push
// highlight the push-and-focus image, and the caption layer stands (2, 1) off. Each shown sprite's
// picture is decoded into the parts it shows across its middle. With nobody watching, the images are
// drawn when first read, to the same pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/part_picture.h"
#include "text/mes_win.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_screen_fixture.h"

namespace button_sprites_gl_test {

using part_picture::CPartPicture;

// A sprite as the list shows it, with the parts its picture shows at the left end, the middle and the
// right end of its middle row.
struct SShown {
    uint32_t uiPriority;
    CREGION rcArea;
    CREGION rcSource;
    std::vector<int32_t> parts;

    bool operator==(const SShown& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const SShown& s)
{
    out << s.uiPriority << " area(" << s.rcArea.x << ',' << s.rcArea.y << ',' << s.rcArea.width << ','
        << s.rcArea.height << ") src(" << s.rcSource.x << ',' << s.rcSource.y << ',' << s.rcSource.width << ','
        << s.rcSource.height << ") parts";
    for (const int32_t p : s.parts) {
        out << ' ' << p;
    }
    return out;
}

class ButtonSpritesGl : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartGlDevice();
        StartScreen({6, 7, 8, 9, 79, 225, 226, 227, 228, 229, 265, 269, 271});
    }

    // The parts a sprite's picture shows across its middle row at its left end, its middle and its right
    // end: each the one of candidates the pixel shows exactly, else the first it shows as a blend (a
    // stretched piece may blend its rim into its inside), -1 for none.
    static std::vector<int32_t> PartsAcross(const CQuorSurface* surface, const CREGION& source,
                                            const std::vector<int32_t>& candidates)
    {
        std::vector<int32_t> parts;
        if (surface == nullptr) {
            return parts;
        }
        const CPartPicture picture = CPartPicture::FromSurface(*surface, source);
        const int32_t y = picture.nHeight() / 2;
        for (const int32_t x : {6, picture.nWidth() / 2, picture.nWidth() - 7}) {
            int32_t shown = -1;
            for (const int32_t part : candidates) {
                if (picture.nAt(x, y) == part) {
                    shown = part;
                }
            }
            for (const int32_t part : candidates) {
                if (shown < 0 && picture.bShows(x, y, part)) {
                    shown = part;
                }
            }
            parts.push_back(shown);
        }
        return parts;
    }

    // The visible sprites of the button (base, highlights, caption layer), each found in the sprite list.
    static std::vector<SShown> Shown(const CQuorStrButton& button)
    {
        std::vector<int32_t> candidates;
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            for (int32_t piece = 0; piece < 3; ++piece) {
                candidates.push_back(button.eGetStatePart(static_cast<EButtonState>(s)) + piece);
            }
        }
        std::vector<const CQuorSprite*> sprites = {button.pcGetBaseSprite()};
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            sprites.push_back(button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind)));
        }
        sprites.push_back(button.pcGetOverSprite());
        const std::vector<SSpriteDumpRecord> list = SpriteListDump();
        std::vector<SShown> shown;
        for (const CQuorSprite* sprite : sprites) {
            if (sprite == nullptr || !sprite->isVisible()) {
                continue;
            }
            const CREGION area(sprite->ptGetAreaPosAbs(),
                               CNPOINT(sprite->rcGetArea().width, sprite->rcGetArea().height));
            const SShown s{sprite->uiGetPriority(), area, sprite->rcGetSrcRegion(),
                           sprite == button.pcGetOverSprite() ? std::vector<int32_t>{}
                                                              : PartsAcross(sprite->pGetSurface(), sprite->rcGetSrcRegion(), candidates)};
            bool listed = false;
            for (const SSpriteDumpRecord& r : list) {
                listed = listed || (r.bVisible && r.uiPriority == s.uiPriority && r.rcArea == s.rcArea &&
                                    r.rcSource == s.rcSource);
            }
            EXPECT_TRUE(listed) << "not in the sprite list: " << s;
            shown.push_back(s);
        }
        return shown;
    }

    CView m_Root;
};

TEST_F(ButtonSpritesGl, FocusedAndPushedTextButtonsInTheSpriteList)
{
    CQuorStrButton button;
    button.Create(7, 10, CREGION(100, 50, 120, 28), &m_Root, &m_Heap);
    m_Root.AddView(&button);
    m_Root.bAddToManager();
    LayoutHelper::SetButtonMultiParts(&button, static_cast<ESurfaceParts>(739));
    button.SetString("Go", nullptr, TEXT_LOCATE_CENTER);
    // The focus arrives, then the frame's own update.
    g_WindowSystem.SetFocusView(&button, 0);
    button.Update(0.0f);
    const CREGION at(100, 50, 120, 28);
    const CREGION whole(0, 0, 120, 28);
    EXPECT_EQ(Shown(button), (std::vector<SShown>{{10, at, whole, {739, 740, 741}},
                                                  {12, at, whole, {742, 743, 744}},
                                                  {13, at, whole, {}}}));

    button.SetHeld(true);
    button.DrawView();
    button.Update(0.0f);
    EXPECT_EQ(Shown(button), (std::vector<SShown>{{10, at, whole, {745, 746, 747}},
                                                  {12, at, whole, {4650, 4651, 4652}},
                                                  {13, CREGION(102, 51, 120, 28), whole, {}}}));
    g_WindowSystem.SetFocusView(nullptr, 1);
    m_Root.bRemoveFromManager();
    m_Root.DelView(&button);
    button.Destroy();
}

// With nobody watching, a text button's state changes draw nothing into its state images, composed
// images or highlights; once an image is read, handed out or the button is watched again, every image
// holds what a button drawing at once holds after the same changes (a family blended over what its
// image holds composed as many times, a new part after the old one's compositions).
// The gl backend draws: whether anyone watches is the test's own answer.
bool s_bUnseen = false;

TEST_F(ButtonSpritesGl, UnwatchedImagesAreDrawnWhenFirstRead)
{
    enum class EReveal { StateImage, Highlight, Watched };
    struct SCase {
        const char* pszName;
        int32_t nBase;
        EReveal eReveal;
    };
    const SCase cases[] = {
        {"blended focus family, image read", 303, EReveal::StateImage},
        {"blended focus family, highlight handed out", 303, EReveal::Highlight},
        {"plain family, watched again", 739, EReveal::Watched},
        {"framed family, watched again", 315, EReveal::Watched},
    };
    // The pixels of every image the button keeps: the state images, the composed ones, the highlights.
    const auto pixels = [](CQuorStrButton& button) {
        std::vector<uint32_t> out;
        const auto add = [&](const CQuorSurface* surface) {
            out.push_back(surface != nullptr ? 1u : 0u);
            for (int32_t y = 0; surface != nullptr && y < surface->nGetHeight(); ++y) {
                for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
                    out.push_back(surface->dwGetPixel(x, y));
                }
            }
        };
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            add(button.pcGetSurfaceState(static_cast<EButtonState>(s), nullptr));
            add(button.pcGetComposedImage(static_cast<EButtonState>(s)));
        }
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            add(button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind))->pGetOwnSurface());
        }
        return out;
    };
    // The changes: shown three times, pushed, released; then another family's parts, shown twice.
    const auto change = [&](CQuorStrButton& button, bool unseen, int32_t phase) {
        s_bUnseen = unseen;
        if (phase == 0) {
            for (int32_t round = 0; round < 3; ++round) {
                button.DrawView();
            }
            button.SetHeld(true);
            button.DrawView();
            button.SetHeld(false);
            button.DrawView();
        } else {
            const ESurfaceParts other = static_cast<ESurfaceParts>(739);
            button.SetImageID(other, other, other, other, other, other, 3);
            button.DrawView();
            button.DrawView();
        }
        s_bUnseen = false;
    };
    mes_win_watch::SetUnseenQuery([] { return s_bUnseen; });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQuorStrButton atOnce;
        CQuorStrButton deferred;
        for (CQuorStrButton* button : {&atOnce, &deferred}) {
            button->Create(button == &atOnce ? 7 : 8, 10, CREGION(100, 50, 120, 28), &m_Root, &m_Heap);
            m_Root.AddView(button);
        }
        CQuorSurface* images[BTN_STATE_COUNT + BTN_FOCUS_COUNT] = {};
        for (CQuorStrButton* button : {&atOnce, &deferred}) {
            LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(c.nBase));
            button->DrawView();
        }
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            images[s] = deferred.pcGetSurfaceState(static_cast<EButtonState>(s), nullptr);
        }
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            images[BTN_STATE_COUNT + kind] = deferred.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind))->pGetOwnSurface();
        }
        uint32_t before[BTN_STATE_COUNT + BTN_FOCUS_COUNT] = {};
        for (size_t i = 0; i < std::size(images); ++i) {
            before[i] = images[i] != nullptr ? images[i]->uiGetDrawCount() : 0;
        }
        change(atOnce, false, 0);
        change(atOnce, false, 1);
        s_bUnseen = true;
        ASSERT_TRUE(mes_win_watch::isUnseen());
        change(deferred, true, 0);
        EXPECT_TRUE(deferred.isStateImagePending());
        for (size_t i = 0; i < std::size(images); ++i) {
            if (images[i] != nullptr) {
                EXPECT_EQ(images[i]->uiGetDrawCount(), before[i]) << "image " << i;
            }
        }
        change(deferred, true, 1);
        EXPECT_TRUE(deferred.isStateImagePending());
        switch (c.eReveal) {
        case EReveal::StateImage:
            s_bUnseen = true;
            deferred.pcGetSurfaceState(BTN_STATE_NORMAL, nullptr);
            break;
        case EReveal::Highlight:
            s_bUnseen = true;
            deferred.pcGetFocusSprite(BTN_FOCUS_NORMAL);
            break;
        case EReveal::Watched:
            deferred.Update(0.0f);
            break;
        }
        EXPECT_FALSE(deferred.isStateImagePending());
        s_bUnseen = false;
        EXPECT_EQ(pixels(deferred), pixels(atOnce));
        for (CQuorStrButton* button : {&atOnce, &deferred}) {
            m_Root.DelView(button);
            button->Destroy();
        }
    }
    mes_win_watch::SetUnseenQuery(nullptr);
}

}  // namespace button_sprites_gl_test
