// The download progress window: its frame, panels, texts, gauge and stop button, and the gauge's
// refresh from the size and its limit.
#include "startup/patch_dialog_view.h"

#include <cstdio>

#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace patch_dialog_view {

// The sprites' regions in the window: frame, two panels, caption, numbers, percentage.
constexpr CREGION kRegions[CPatchDialogView::kSpriteCount] = {
    {0, 0, 460, 208}, {50, 17, 360, 60}, {50, 82, 360, 46}, {110, 25, 240, 20}, {70, 49, 320, 20}, {335, 95, 50, 20},
};
// The parts the frame and the panels are built from.
constexpr int32_t kFrameParts[2] = {676, 684};
constexpr int32_t kPanelParts[2] = {667, 675};
constexpr CREGION kGauge{66, 93, CPatchDialogView::kGaugeWidth, CPatchDialogView::kGaugeHeight};
constexpr int32_t kGaugeFrameParts[2] = {2204, 2206};
constexpr int32_t kGaugeBarParts[2] = {2207, 2209};
constexpr int32_t kGaugeFrameGroup = 113;
constexpr int32_t kGaugeBarGroup = 114;
// Centred in the 460 wide frame: (460 - 110) / 2 = 175.
constexpr CREGION kStop{175, 152, 110, 36};
constexpr int32_t kStopPart = 303;
// The texts: "downloading", "stop".
constexpr const char kCaption[] = "\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x82\xb5\x82\xc4\x82\xa2\x82\xdc\x82\xb7";
constexpr const char kStopText[] = "\x92\x86\x8e\x7e";
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 1;
constexpr int32_t kCentre = 2;
constexpr DRAW_TYPE kScaled = static_cast<DRAW_TYPE>(2);

}  // namespace patch_dialog_view

// The allocator is settled once here; Open does nothing if it is null.
CPatchDialogView::CPatchDialogView(ovra::IMemoryAllocator* allocator) : m_pAllocator(pWidgetAllocator(allocator)) {}

// Close copes with a window that was never opened or is already closed, so it can run here
// unconditionally.
CPatchDialogView::~CPatchDialogView() { Close(); }

// The product is taken in 64 bits, since a large byte count times the gauge width would overflow
// 32. A limit below 1 counts as 1, which avoids a division by zero, and the result is held between
// 0 and the full width: 50 of 200 gives a quarter of the gauge, 300 of 200 the whole of it.
int32_t CPatchDialogView::nBarWidth(int32_t size, int32_t limit)
{
    const int64_t width = int64_t{size} * kGaugeWidth / (limit > 1 ? limit : 1);
    return width < 0 ? 0 : (width > kGaugeWidth ? kGaugeWidth : static_cast<int32_t>(width));
}

int32_t CPatchDialogView::nPercent(int32_t size, int32_t limit)
{
    // For sizes of zero or more, this return also means that only positive limits reach the
    // division.
    if (size >= limit) {
        return 100;
    }
    const int32_t p = static_cast<int32_t>(static_cast<float>(size) / static_cast<float>(limit) * 100.0f);
    // 100 is kept for a finished download. Near the end float rounding could reach it early:
    // 2147483646 of 2147483647 become the same float and give 100, which is cut to 99.
    return p > 99 ? 99 : p;
}

void CPatchDialogView::FormatSizeText(char (&out)[40], int32_t size, int32_t limit)
{
    // Two fields of 15 and the slash make 31 characters plus the terminator, within the 40. No
    // 32-bit number is wider than 11, so the fields never grow.
    std::snprintf(out, sizeof(out), "%15d/%15d", static_cast<int>(size), static_cast<int>(limit));
}

// Does nothing when already open. The window is created first because the scene and the sprites
// take it as parent; surfaces must precede the sprites that show them, and the scene must precede
// the stop button placed in it.
void CPatchDialogView::Open()
{
    using namespace patch_dialog_view;
    if (isOpen() || m_pAllocator == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CWindow::Create(kWindowId, kPriority, CREGION((screen.x - kSize.x) / 2, (screen.y - kSize.y) / 2, kSize.x, kSize.y),
                    nullptr, m_pAllocator);
    m_pcScene = pNewWidgetObject<CView>(m_pAllocator);
    if (m_pcScene != nullptr) {
        m_pcScene->Create(0, kPriority, CREGION(0, 0, kSize.x, kSize.y), this, m_pAllocator);
        AddView(m_pcScene);
    }
    CreateSurface();
    CreateSprite();
    CreateButton();
    CWindow::Open();
}

void CPatchDialogView::CreateSurface()
{
    using namespace patch_dialog_view;
    for (int32_t i = 0; i < kSpriteCount; ++i) {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
        if (surface == nullptr) {
            // A surface that cannot be made leaves its slot null, and the part building, DrawText
            // and CreateSprite all skip it, so the window opens without that piece.
            continue;
        }
        if (!surface->bCreateEmptyImage(kRegions[i].width, kRegions[i].height, m_pAllocator,
                                        ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            surface->Clear();
            continue;
        }
        // Entries 3 to 5 are the caption, numbers and percentage, which hold text; 0 to 2 are
        // filled from parts below.
        if (i >= 3) {
            surface->SetFlag(CQuorSurface::kFlagTextAlpha);
        }
        m_apcSurface[i] = surface;
    }
    // Both panels use the same parts, each built to its own region's size.
    const int32_t* parts[3] = {kFrameParts, kPanelParts, kPanelParts};
    for (int32_t i = 0; i < 3; ++i) {
        if (m_apcSurface[i] != nullptr) {
            LayoutHelper::bCreateFromParts(DialogPart(parts[i][0]), DialogPart(parts[i][1]), m_apcSurface[i],
                                           CREGION(0, 0, kRegions[i].width, kRegions[i].height), 1, m_pAllocator,
                                           kScaled, 0);
        }
    }
}

// The index is that of the surface, 3 to 5 for the texts, and is not range checked.
void CPatchDialogView::DrawText(int32_t i, const char* text, int32_t locate)
{
    if (CQuorSurface* surface = m_apcSurface[i]; surface != nullptr) {
        LayoutHelper::STextSpriteInfo info{text, static_cast<ETextLocate>(locate), static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(surface, info, 1, static_cast<EFontType>(0));
    }
}

void CPatchDialogView::CreateSprite()
{
    using namespace patch_dialog_view;
    // The layers run from the frame at + 1 and the panels at + 2 to the texts and the gauge's
    // frame at + 16; the gauge's bar takes + 17 to lie over its frame.
    const uint32_t priorities[kSpriteCount] = {kPriority + 1, kPriority + 2, kPriority + 2,
                                               kPriority + 16, kPriority + 16, kPriority + 16};
    for (int32_t i = 0; i < kSpriteCount; ++i) {
        if (m_apcSurface[i] != nullptr && m_aSprite[i].bCreate(m_apcSurface[i], priorities[i], this, kScaled)) {
            m_aSprite[i].SetAreaPos(CNPOINT(kRegions[i].x, kRegions[i].y));
            m_aSprite[i].SetVisible(1);
        }
    }
    DrawText(3, kCaption, kCentre);
    char numbers[40];
    FormatSizeText(numbers, 0, 0);
    DrawText(4, numbers, kCentre);
    DrawText(5, "0%", kRight);
    // Makes one gauge sprite with a surface of its own and draws the given parts into it; the
    // result is null if the sprite could not be made.
    const auto gauge = [this](int32_t group, const int32_t (&parts)[2], uint32_t priority) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (sprite != nullptr && !sprite->bInitialize(CNPOINT(kGauge.x, kGauge.y), priority,
                                                       CNPOINT(kGauge.width, kGauge.height), this, nullptr, nullptr,
                                                       nullptr, 0, 0, m_pAllocator, 1)) {
            // The null test that follows relies on this call having cleared the pointer.
            DeleteWidgetObject(sprite, m_pAllocator);
        }
        if (sprite != nullptr) {
            CQuorSurface* surface = sprite->pGetOwnSurface();
            // The bar's parts stand beside the frame's in the gauge's group: both groups are held.
            LoadDialogParts(kGaugeFrameGroup, 1);
            // For the frame this is the same group again, so it is loaded twice and given back
            // twice. The groups are needed only while the parts are drawn into the sprite's
            // surface.
            LoadDialogParts(group, 1);
            LayoutHelper::bCreateFromParts(DialogPart(parts[0]), DialogPart(parts[1]), surface,
                                           CREGION(0, 0, kGauge.width, kGauge.height), 1, m_pAllocator, kScaled, 0);
            LoadDialogParts(group, 0);
            LoadDialogParts(kGaugeFrameGroup, 0);
            sprite->SetVisible(1);
        }
        return sprite;
    };
    m_pcGaugeFrame = gauge(kGaugeFrameGroup, kGaugeFrameParts, kPriority + 16);
    m_pcGaugeBar = gauge(kGaugeBarGroup, kGaugeBarParts, kPriority + 17);
    if (m_pcGaugeBar != nullptr) {
        // The bar's picture is drawn once at full width; from here on only the width of its area
        // changes, starting at nothing.
        m_pcGaugeBar->SetAreaSize(CNPOINT(0, kGaugeHeight));
    }
}

void CPatchDialogView::CreateButton()
{
    using namespace patch_dialog_view;
    // The scene is the button's parent, so without it there is no stop button, and the later code
    // tests for that.
    if (m_pcScene == nullptr) {
        return;
    }
    m_pcStop = pMakeChildButton<CQuorStrButton>(*m_pcScene, m_pAllocator, kWindowId + 1, kPriority + 1, kStop);
    if (m_pcStop != nullptr) {
        LayoutHelper::SetButtonSingleParts(m_pcStop, DialogPart(kStopPart));
        m_pcStop->SetString(kStopText, nullptr, static_cast<ETextLocate>(kCentre));
    }
}

// Redraws everything that depends on the two numbers. With 50 of 200 the bar is a quarter wide,
// the text reads 25% and stop can be pushed; at 200 of 200 the bar is full, the text reads 100%
// and stop is unpushable.
void CPatchDialogView::UpdateGauge()
{
    using namespace patch_dialog_view;
    if (m_pcGaugeBar != nullptr) {
        m_pcGaugeBar->SetAreaSize(CNPOINT(nBarWidth(m_nSize, m_nLimit), kGaugeHeight));
    }
    if (m_pcStop != nullptr) {
        m_pcStop->SetPushable(m_nSize < m_nLimit ? 1 : 0);
    }
    char numbers[40];
    FormatSizeText(numbers, m_nSize, m_nLimit);
    DrawText(4, numbers, kCentre);
    // The longest text for a size of zero or more is "100%", 5 bytes with the terminator.
    char percent[8];
    std::snprintf(percent, sizeof(percent), "%d%%", static_cast<int>(nPercent(m_nSize, m_nLimit)));
    DrawText(5, percent, kCentre);
}

// Size and limit may be set in either order: each setter stores its value and refreshes from both.
void CPatchDialogView::SetSizeLimit(int32_t limit)
{
    m_nLimit = limit;
    UpdateGauge();
}

void CPatchDialogView::SetSize(int32_t size)
{
    m_nSize = size;
    UpdateGauge();
}

// The sprites are not among the window's child views, so they are registered one by one.
bool CPatchDialogView::bAddToManager()
{
    for (CQuorSprite& sprite : m_aSprite) {
        sprite.bAddToManager();
    }
    for (CImageSprite* sprite : {m_pcGaugeFrame, m_pcGaugeBar}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    // bRemoveFromManager takes the button out of the scene, so it is put back here; the test
    // avoids adding it twice when it is still attached.
    if (m_pcScene != nullptr && m_pcStop != nullptr && !isChildView(*m_pcScene, m_pcStop)) {
        m_pcScene->AddView(m_pcStop);
    }
    return CView::bAddToManager();
}

bool CPatchDialogView::bRemoveFromManager()
{
    // The base goes first and its answer is kept for the return; the rest is then undone in the
    // reverse order of bAddToManager.
    const bool removed = CView::bRemoveFromManager();
    if (m_pcScene != nullptr && m_pcStop != nullptr && isChildView(*m_pcScene, m_pcStop)) {
        m_pcScene->DelView(m_pcStop);
    }
    for (CImageSprite* sprite : {m_pcGaugeFrame, m_pcGaugeBar}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    for (CQuorSprite& sprite : m_aSprite) {
        sprite.bRemoveFromManager();
    }
    return removed;
}

// Tears down in an order that keeps each owner alive until its dependants are gone: the button
// before the scene, the scene before the window itself.
void CPatchDialogView::Close()
{
    CWindow::Close();
    if (m_pcScene != nullptr) {
        DropChildButton(*m_pcScene, m_pcStop, m_pAllocator);
    }
    // Goes through the members' addresses so that DeleteWidgetObject works on the members and not
    // on copies, as Close may run again from the destructor.
    for (CImageSprite** sprite : {&m_pcGaugeFrame, &m_pcGaugeBar}) {
        if (*sprite != nullptr) {
            (*sprite)->Terminate();
        }
        DeleteWidgetObject(*sprite, m_pAllocator);
    }
    for (int32_t i = 0; i < kSpriteCount; ++i) {
        // The sprite is destroyed before its surface is cleared, since it was created on that
        // surface.
        m_aSprite[i].Destroy();
        if (m_apcSurface[i] != nullptr) {
            m_apcSurface[i]->Clear();
            m_apcSurface[i] = nullptr;
        }
    }
    if (m_pcScene != nullptr) {
        // The scene must leave the window's children before it is freed, or the window would keep
        // a dangling pointer.
        if (isChildView(*this, m_pcScene)) {
            DelView(m_pcScene);
        }
        m_pcScene->Destroy();
        DeleteWidgetObject(m_pcScene, m_pAllocator);
    }
    Destroy();
}
