// A number of digit sprites: its creation over a loaded digit sheet, the split of a value into shown
// digits and their alignment, and the settings passed on to every digit.
#include "ui/widgets/sprite_number.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

// Shows a non-negative integer as a row of sprites, each cut to one cell of a sheet holding the
// digits 0 to 9 from left to right. The sprites sit at fixed offsets under a placement view;
// leading zeros are hidden, and alignment is done by moving the view, not the sprites. Creation
// must succeed before updates or settings take effect. The last value and visibility are
// remembered so that an unchanged update costs nothing, and whatever disturbs the sprites or the
// view from elsewhere drops that memory. The sheet is borrowed, while the sprite block belongs to
// this object.
CSpriteNumber::~CSpriteNumber() { Destroy(); }

template <class F>
void CSpriteNumber::ForEachSprite(F f)
{
    if (m_pSprites == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nDigits; ++i) {
        f(m_pSprites[i]);
    }
}

bool CSpriteNumber::bCreate(ESPRITE_NUMBER_TYPE kind, int32_t spacing, uint32_t digits,
                            ovra::IMemoryAllocator* allocator, uint32_t priority, CNPOINT position, CField* parent,
                            ESPRITE_NUMBER_ALIGNMENT alignment)
{
    // Alignments of 3 or more are refused; a negative one is taken and leaves the digits where the
    // placement view stands.
    if (allocator == nullptr || static_cast<int32_t>(alignment) >= 3 || m_nCreated != 0) {
        return false;
    }
    m_eAlignment = alignment;
    m_pAllocator = allocator;
    const CSpriteNumberManager::SSurfaceInfo info =
        g_pSpriteNumberManager != nullptr ? g_pSpriteNumberManager->sGetSurfaceInfo(kind)
                                          : CSpriteNumberManager::SSurfaceInfo{};
    if (info.uiWidth == 0 || info.uiHeight == 0 || digits < 1 || digits > kMaxDigits || info.pSurface == nullptr) {
        return false;
    }
    m_uiWidth = info.uiWidth;
    m_uiHeight = info.uiHeight;
    m_nSpacing = spacing;
    m_nDigits = static_cast<int32_t>(digits);
    m_ptPosition = position;
    m_pSheet = info.pSurface;
    m_View.Create(0, priority, CREGION(position.x, position.y, 0, 0), parent, allocator);

    void* block = allocator->Alloc(sizeof(CQuorSprite) * digits, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        m_pSheet = nullptr;
        m_nDigits = 0;
        return false;
    }
    m_pSprites = static_cast<CQuorSprite*>(block);
    for (uint32_t i = 0; i < digits; ++i) {
        // The block is raw memory. All sprites are constructed before the first is registered, so
        // Destroy can run over the full count when registration stops halfway.
        new (&m_pSprites[i]) CQuorSprite();
    }
    // Set before registration, because Destroy does nothing while this is 0 and the failure path
    // below depends on it.
    m_nCreated = 1;
    m_nVisible = 1;
    m_bShownKept = false;
    bool registered = true;
    for (uint32_t i = 0; i < digits && registered; ++i) {
        CQuorSprite& sprite = m_pSprites[i];
        sprite.bCreate(m_pSheet, priority, &m_View, static_cast<DRAW_TYPE>(2));
        const CNPOINT at = ptGetSpritePos(i);
        sprite.SetArea(CREGION(at.x, at.y, static_cast<int32_t>(m_uiWidth), static_cast<int32_t>(m_uiHeight)));
        sprite.SetSrcRegion(CREGION(0, 0, static_cast<int32_t>(m_uiWidth), static_cast<int32_t>(m_uiHeight)));
        // Digits start hidden and appear with the first Update, which knows how many are needed.
        sprite.SetVisible(0);
        registered = sprite.bAddToManager();
    }
    if (!registered) {
        Destroy();
        return false;
    }
    return true;
}

void CSpriteNumber::Update(int32_t value)
{
    if (m_nCreated == 0) {
        return;
    }
    // A negative value would give negative digits outside the sheet: it shows as 0.
    const uint32_t shownValue = value > 0 ? static_cast<uint32_t>(value) : 0;
    // While hidden, the value does not matter, so changes of it are skipped. Becoming visible
    // again differs in m_nShownVisible and forces a full pass.
    if (m_bShownKept && m_nShownVisible == m_nVisible && (m_nVisible == 0 || m_uiShownValue == shownValue)) {
        return;
    }
    m_bShownKept = true;
    m_nShownVisible = m_nVisible;
    m_uiShownValue = shownValue;
    if (m_nVisible == 0) {
        ForEachSprite([](CQuorSprite& s) { s.SetVisible(0); });
        return;
    }
    // Digits are split off from the ones upwards, and shown ends one past the highest non-zero
    // digit. With five sprites, 405 gives 5, 0, 4, 0, 0 and shown = 3. Zero keeps shown = 1, so a
    // single 0 remains. Digits beyond the sprite count are dropped: 12345 on three sprites shows
    // 345.
    uint32_t rest = shownValue;
    int32_t digit[kMaxDigits] = {};
    int32_t shown = 1;
    for (int32_t k = 0; k < m_nDigits; ++k) {
        digit[k] = static_cast<int32_t>(rest % 10);
        rest /= 10;
        if (digit[k] != 0) {
            shown = k + 1;
        }
    }
    for (int32_t i = 0; i < m_nDigits; ++i) {
        CQuorSprite& sprite = m_pSprites[i];
        if (i < m_nDigits - shown) {
            sprite.SetVisible(0);
            continue;
        }
        // Sprite 0 is the leftmost, digit[0] the ones, hence the reversed index. For 405 on five
        // sprites, sprite 2 reads digit[2] = 4 and, at a width of 16, its cell starts at x = 64.
        const CREGION cell(static_cast<int32_t>(m_uiWidth) * digit[m_nDigits - 1 - i], 0,
                           static_cast<int32_t>(m_uiWidth), static_cast<int32_t>(m_uiHeight));
        if (sprite.rcGetSrcRegion() != cell) {
            sprite.SetSrcRegion(cell);
        }
        sprite.SetVisible(1);
    }
    // Hidden sprites still take up room on the left. With width 16, spacing 4 and two hidden
    // digits, hiddenWidth is 40: left alignment moves the view 40 back so the first visible digit
    // lands on the position, centre moves it 20, right leaves it.
    const uint32_t pitch = m_uiWidth + static_cast<uint32_t>(m_nSpacing);
    const uint32_t hiddenWidth = pitch * static_cast<uint32_t>(m_nDigits - shown);
    switch (m_eAlignment) {
    case SPRITE_NUMBER_ALIGN_LEFT:
        m_View.SetAreaPos(m_ptPosition.x - static_cast<int32_t>(hiddenWidth), m_ptPosition.y);
        break;
    case SPRITE_NUMBER_ALIGN_RIGHT:
        m_View.SetAreaPos(m_ptPosition.x, m_ptPosition.y);
        break;
    case SPRITE_NUMBER_ALIGN_CENTRE:
        m_View.SetAreaPos(m_ptPosition.x - static_cast<int32_t>(hiddenWidth / 2), m_ptPosition.y);
        break;
    default:
        break;
    }
}

void CSpriteNumber::Destroy()
{
    if (m_nCreated == 0 || m_pSheet == nullptr) {
        return;
    }
    // Cleared first, this also makes a repeated call return at the test above.
    m_pSheet = nullptr;
    for (int32_t i = 0; i < m_nDigits; ++i) {
        m_pSprites[i].Destroy();
        // Placement new needs the explicit destructor call; Free only returns the memory. The
        // sprites go before the view, which is their parent.
        m_pSprites[i].~CQuorSprite();
    }
    m_pAllocator->Free(m_pSprites);
    m_View.Destroy();
    m_nVisible = 0;
    m_pAllocator = nullptr;
    m_nDigits = 0;
    m_nCreated = 0;
    m_pSprites = nullptr;
    m_bShownKept = false;
}

void CSpriteNumber::SetAreaPos(CNPOINT position)
{
    const CREGION& at = m_View.rcGetArea();
    // The view moves by the difference, which keeps its alignment offset. A view at 60 for
    // position 100 goes to 110 when the position becomes 150.
    m_View.SetAreaPos(at.x + position.x - m_ptPosition.x, at.y + position.y - m_ptPosition.y);
    m_ptPosition = position;
    m_bShownKept = false;
}

void CSpriteNumber::SetColor(uint32_t colour)
{
    ForEachSprite([colour](CQuorSprite& s) { s.SetColour(colour); });
}

void CSpriteNumber::SetZAlpha(uint32_t z)
{
    // Like the other settings, this reaches only existing sprites, so a call before bCreate is
    // lost.
    ForEachSprite([z](CQuorSprite& s) { s.rGetDrawParameter().dwZValue = z; });
}

void CSpriteNumber::SetZTest(int32_t on)
{
    ForEachSprite([on](CQuorSprite& s) { s.rGetDrawParameter().isZTest = on; });
}

void CSpriteNumber::SetZWriting(int32_t on)
{
    ForEachSprite([on](CQuorSprite& s) { s.rGetDrawParameter().isZWrite = on; });
}

void CSpriteNumber::SetAlpha(uint8_t alpha)
{
    ForEachSprite([alpha](CQuorSprite& s) { s.SetAlpha(alpha); });
}

void CSpriteNumber::ChangePriority(uint32_t priority)
{
    if (m_pSprites == nullptr) {
        return;
    }
    // View and digits were created with the same priority and are changed together to keep it so.
    m_View.ChangePriority(priority);
    ForEachSprite([priority](CQuorSprite& s) { s.ChangePriority(priority); });
}

CNPOINT CSpriteNumber::ptGetSpritePos(uint32_t i) const
{
    // Computed signed, so a negative spacing makes digits overlap: width 16 and spacing -2 put
    // sprite 3 at 42.
    return CNPOINT((static_cast<int32_t>(m_uiWidth) + m_nSpacing) * static_cast<int32_t>(i), 0);
}

CQuorSprite* CSpriteNumber::pGetDigitSprite(uint32_t i) const
{
    // The caller may change the sprite it receives, so the next Update must set every digit again.
    m_bShownKept = false;
    return m_pSprites != nullptr && i < static_cast<uint32_t>(m_nDigits) ? &m_pSprites[i] : nullptr;
}
