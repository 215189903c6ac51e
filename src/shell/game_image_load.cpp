// Loading a game image from a save slot: the checks of the bytes alone, the game in memory kept as an
// image, the image's scenario loaded before the image, and the kept game put back on a refusal.
#include "shell/game_image_load.h"

#include <memory>
#include <new>

#include "core/file/err_log_file.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "gamedata/scenario_file.h"
#include "shell/game_system.h"

namespace {

// The scenario an image names, when the bytes alone let it be a game image: at least as long as an
// image with every counted table empty, the save header's identifier and version, and the same
// non-negative scenario in the save header and in the scenario header. Nothing is changed.
bool bReadImageScenario(const uint8_t* image, uint32_t size, EScenario& scenario)
{
    if (image == nullptr || size < g_GameData.uiGetMinSaveImageSize()) {
        return false;
    }
    SSaveHeader header;
    uiLoadImagePiece(&header, image + CGameData::kSaveHeaderOffset, sizeof(header));
    if (!CheckSaveHeader(header, true)) {
        return false;
    }
    SScenarioHeader scenarioHeader;
    uiLoadImagePiece(&scenarioHeader, image + CGameData::kScenarioHeaderOffset, sizeof(scenarioHeader));
    const int32_t number = scenarioHeader.nGet<SScenarioHeader::kScenario>();
    if (number < 0 || header.nGet<SSaveHeader::kScenario>() != number) {
        return false;
    }
    scenario = static_cast<EScenario>(number);
    return true;
}

// Whether the image's scenario can take it, judged before anything is loaded: the image must be laid
// out for the counts the scenario's load will put in force. The scenario in force gives them
// already; another scenario's come from the link tables of the files its load reads (the base
// scenario's, then its own), and a scenario whose files cannot be opened cannot be loaded at all.
bool bScenarioTakesImage(const uint8_t* image, uint32_t size, EScenario scenario)
{
    const int32_t inForce = g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>();
    if (inForce == static_cast<int32_t>(scenario)) {
        return g_GameData.eCheckSaveImage(image, size) == ESaveImageCheck::OK;
    }
    CScenarioFile base;
    if (!base.bOpen(CGame::kBaseScenario, 0)) {
        return false;
    }
    CScenarioFile own;
    const bool hasOwn = scenario != CGame::kBaseScenario;
    if (hasOwn && !own.bOpen(scenario, 0)) {
        return false;
    }
    const uint32_t imageSize = g_GameData.uiGetSaveImageSizeAfterLoading(base, hasOwn ? &own : nullptr);
    return g_GameData.eCheckSaveImage(image, size, imageSize) == ESaveImageCheck::OK;
}

// Memory for the kept game's image, at least size bytes, held from one load to the next (null when
// none can be had): the image is over a megabyte, and a new block of that size for every load would
// be mapped and touched page by page anew. Loads run on the main thread only.
uint8_t* pKeptImageMemory(uint32_t size)
{
    static std::unique_ptr<uint8_t[]> s_pMemory;
    static uint32_t s_uiSize = 0;
    if (s_uiSize < size) {
        s_pMemory.reset(new (std::nothrow) uint8_t[size]);
        s_uiSize = s_pMemory ? size : 0;
    }
    return s_pMemory.get();
}

// The game in memory as the game data's own save image, with its scenario, to put back after a
// refused load.
class CKeptGame {
public:
    // False, nothing changed, when there is no memory for the image.
    bool bKeep()
    {
        m_uiSize = g_GameData.uiGetSaveImageSize();
        m_pImage = pKeptImageMemory(m_uiSize);
        if (m_pImage == nullptr) {
            return false;
        }
        m_eScenario = static_cast<EScenario>(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>());
        m_byGameScenario = pGetGame()->byGetScenario();
        // Building an image brings the play time up to date; the game in memory keeps its own.
        m_nPlayTime = g_GameData.nGetPlayTime();
        m_uiPlayTimeBase = g_GameData.uiGetPlayTimeBase();
        const bool bKept = g_GameData.SaveSaveDataToMemory(m_pImage, m_uiSize) == m_uiSize;
        PutPlayTimeBack();
        return bKept;
    }

    // The kept scenario, then the kept image over it, bound again.
    void Restore() const
    {
        const bool scenario = pGetGame()->LoadScenario(m_eScenario);
        const bool image = scenario && g_GameData.LoadSaveDataFromMemory(m_pImage, m_uiSize);
        g_GameData.Initialize();
        PutPlayTimeBack();
        pGetGame()->SetScenario(static_cast<EScenario>(m_byGameScenario));
        if (!image) {
            g_ErrLogFile.Write("failed to restore the game after a refused load\n");
        }
    }

private:
    // The play time and its base as they stood when the game was kept (the time the refused load
    // took is not played time).
    void PutPlayTimeBack() const
    {
        g_GameData.SetPlayTime(m_nPlayTime);
        g_GameData.SetPlayTimeBase(m_uiPlayTimeBase);
    }

    uint8_t* m_pImage = nullptr;
    uint32_t m_uiSize = 0;
    EScenario m_eScenario = static_cast<EScenario>(0);
    uint8_t m_byGameScenario = CGame::kNoScenario;
    int32_t m_nPlayTime = 0;
    uint32_t m_uiPlayTimeBase = 0;
};

}  // namespace

bool bLoadGameImageFromSave(const uint8_t* image, uint32_t size)
{
    EScenario scenario;
    if (!bReadImageScenario(image, size, scenario)) {
        return false;
    }
    // The image's layout check is made now, with the verdict it would give after the scenario's load:
    // a refusal then costs neither keeping the game nor loading and putting back two scenarios.
    if (!bScenarioTakesImage(image, size, scenario)) {
        return false;
    }
    CKeptGame kept;
    if (!kept.bKeep()) {
        return false;
    }
    // The image does not carry the counts of its counted tables: they are those of its scenario,
    // which the scenario load puts in force; the image's load refuses a layout of other counts.
    if (!pGetGame()->LoadScenario(scenario) || !g_GameData.LoadSaveDataFromMemory(image, size)) {
        kept.Restore();
        return false;
    }
    return true;
}
