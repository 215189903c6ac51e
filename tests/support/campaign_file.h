// The campaign file a program run leaves in its save folder, and the progress it holds written as the
// lines of a transcript: each cleared stage with its cleared missions, then stage 0's clear, the
// training points and the companions' count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modes/campaign/campaign_data.h"
#include "support/campaign_data_scope.h"

namespace campaign_file {

// Where the save folder holds its campaign file (empty when there is none).
inline std::filesystem::path Path(const std::filesystem::path& save)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save, error)) {
        if (entry.path().filename() == "CampaignUx.vqx") {
            return entry.path();
        }
    }
    return {};
}

// The campaign file of the save folder (empty when there is none).
inline std::vector<uint8_t> Read(const std::filesystem::path& save)
{
    const std::filesystem::path path = Path(save);
    if (path.empty()) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The campaign's progress. Which officers the cards bring follows the campaign officer made at random,
// so only their count is written.
inline std::string strProgress(const CCampaignData& data)
{
    std::string out;
    for (int32_t s = 0; s < CCampaignData::kStageNum; ++s) {
        if (!data.IsGetClear(s)) {
            continue;
        }
        out += "stage " + std::to_string(s) + " cleared, missions";
        for (int32_t m = 0; m < CCampaignData::kMissionNum; ++m) {
            out += data.IsGetMissionClear(s, m) ? " " + std::to_string(m) : std::string();
        }
        out += "\n";
    }
    return out + "stage 0 clear=" + std::to_string(data.IsGetClear(0) ? 1 : 0) + " points=" +
           std::to_string(data.nGetIkuseiPoint()) + " companions=" + std::to_string(data.nGetNakamaNum()) + "\n";
}

// The progress of the save folder's campaign, read back through the campaign loader; a line saying
// so when there is no file or the loader refuses it.
inline std::string strSavedProgress(const std::filesystem::path& save)
{
    const std::vector<uint8_t> file = Read(save);
    if (file.empty()) {
        return "no campaign file\n";
    }
    CCampaignDataScope campaign;
    if (CCampaignDataManager::LoadCampaignData(file.data(), static_cast<uint32_t>(file.size())) != file.size()) {
        return "the campaign file is not read\n";
    }
    return strProgress(*campaign.pGet());
}

}  // namespace campaign_file
