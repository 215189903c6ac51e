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

// The game in memory as the game data's own save image, with its scenario, to put back after a
// refused load.
class CKeptGame {
public:
    // False, nothing changed, when there is no memory for the image.
    bool bKeep()
    {
        m_uiSize = g_GameData.uiGetSaveImageSize();
        m_pImage.reset(new (std::nothrow) uint8_t[m_uiSize]);
        if (!m_pImage) {
            return false;
        }
        m_eScenario = static_cast<EScenario>(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>());
        m_byGameScenario = pGetGame()->byGetScenario();
        // Building an image brings the play time up to date; the game in memory keeps its own.
        m_nPlayTime = g_GameData.nGetPlayTime();
        m_uiPlayTimeBase = g_GameData.uiGetPlayTimeBase();
        const bool bKept = g_GameData.SaveSaveDataToMemory(m_pImage.get(), m_uiSize) == m_uiSize;
        PutPlayTimeBack();
        return bKept;
    }

    // The kept scenario, then the kept image over it, bound again.
    void Restore() const
    {
        const bool scenario = pGetGame()->LoadScenario(m_eScenario);
        const bool image = scenario && g_GameData.LoadSaveDataFromMemory(m_pImage.get(), m_uiSize);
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

    std::unique_ptr<uint8_t[]> m_pImage;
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
    // The scenario in force already gives the counts an image of it must be laid out for: the image's
    // layout check is made now, before anything is loaded, with the verdict it would give after that
    // scenario's load.
    const int32_t inForce = g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>();
    if (inForce == static_cast<int32_t>(scenario) && g_GameData.eCheckSaveImage(image, size) != ESaveImageCheck::OK) {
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
