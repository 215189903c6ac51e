// The officer biography shown over the loading strip while a battle is prepared: a full-screen dialog
// over the start-up picture with a panel of a randomly chosen officer's portrait, names, four base
// abilities and biography, drawn once when it opens.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/widgets/dialog.h"

namespace ovra {
class IMemoryAllocator;
}
class CImageSprite;
class CParamView2;
class CQuorSurface;

// The biography panel: background plate, portrait, text-box plate and text, a name row and four
// ability rows.
class CBiographyView : public CView {
public:
    static constexpr int32_t kSpriteNum = 4;
    static constexpr int32_t kRowNum = 5;
    // The officers drawn at random: 0-443, then 800-829 for the draws above 443.
    static constexpr int32_t kRandomMax = 473;
    static constexpr int32_t kLastLow = 443;
    static constexpr int32_t kHighOffset = 356;
    enum ESprite : int32_t { SPRITE_BACK = 0, SPRITE_PORTRAIT = 1, SPRITE_TEXT_BOX = 2, SPRITE_TEXT = 3 };

    CBiographyView() = default;
    ~CBiographyView() override;

    using CView::Create;
    // Nothing without an allocator; officer -1 draws one at random.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, EPerson officer);
    void UpdatePerson(EPerson officer);
    void SetRandomPerson();
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The officer of a random draw n (0-473).
    static EPerson ePersonOfDraw(int32_t n);
    // The name row's text: name (with the courtesy name in brackets) cut and padded to 15 bytes, two
    // blanks, the reading (with the courtesy reading) cut and padded to 37 bytes.
    static void NameRow(const char* name, const char* azaName, const char* rubi, const char* azaRubi, char* out,
                        uint32_t size);

    // ---- what tests read ----
    EPerson eGetPerson() const { return m_ePerson; }
    int32_t isCreated() const { return m_nCreated; }
    CImageSprite* pcGetSprite(int32_t n) const { return m_apcSprite[n]; }
    CParamView2* pcGetRow(int32_t n) const { return m_apcRow[n]; }
    const char* strGetText() const { return m_szText; }

private:
    void RenderPerson();
    void RenderText();

    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    int32_t m_nCreated = 0;
    EPerson m_ePerson = static_cast<EPerson>(-1);
    ovra::IMemoryAllocator* m_pViewAllocator = nullptr;
    char m_szText[1024] = {};
};

class CLoadingBiographyDialog : public CDialog {
public:
    // The start-up picture under the panel.
    static constexpr uint32_t kOpeningPicture = 511;
    using PFN_OPENING_PICTURE = uint32_t (*)(uint32_t id, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator);

    CLoadingBiographyDialog() = default;
    ~CLoadingBiographyDialog() override;
    CLoadingBiographyDialog(const CLoadingBiographyDialog&) = delete;
    CLoadingBiographyDialog& operator=(const CLoadingBiographyDialog&) = delete;

    // The start-up menus' picture loader (installed when the program starts; without it the screen
    // stays cleared under the panel).
    static void SetOpeningPictureLoader(PFN_OPENING_PICTURE loader);

    // The allocator the contents come from; the loading screen sets it before each Open (null: the
    // system's default one).
    void SetAllocator(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

    // The screen over the start-up picture with a random officer's biography, presented at once.
    void Open() override;
    // Hides an open dialog and gives the screen surface back (nothing when it is not open).
    void Close() override;
    // Drops the biography panel made by Open.
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    bool isCreated() const { return m_pcView != nullptr; }
    CBiographyView* pcGetView() const { return m_pcView; }

private:
    CQuorSurface* m_pcMainSurface = nullptr;
    CBiographyView* m_pcView = nullptr;
    int32_t m_nMainSurface = -1;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
