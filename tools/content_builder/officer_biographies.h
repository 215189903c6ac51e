// The officers' biographies the loading panel and the officer dictionary show: a few sentences
// composed from each officer's own record (names, years, house, family, abilities, feelings, rank),
// laid out in the panel's lines, and written into a content tree's message files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/full_realm_plan.h"

namespace content_builder {

// The biography panel's text: 42 columns a line (a Shift-JIS character takes two), 14 lines.
inline constexpr int32_t kBiographyColumns = 42;
inline constexpr int32_t kBiographyLines = 14;

// What a realm tells about its officers besides their records: the force of each district, the
// sovereign of each force.
struct SBiographyRealm {
    const std::vector<SFullOfficer>* pOfficers = nullptr;
    std::vector<int32_t> anDistrictForce;
    std::vector<int32_t> anForceSovereign;
};

struct SOfficerBiography {
    int32_t nOfficer;
    uint32_t uiMessage;
    std::string strText;  // Shift-JIS, with its line feeds
};

// The message that holds an officer's biography (the numbers the game reads them from, made about
// the officer: several officers may share one); 0 for an officer whose biography is no message.
uint32_t uiBiographyMessage(int32_t officer);

// The biography of every named officer of the realm whose number has a message of its own.
std::vector<SOfficerBiography> ComposeBiographies(const SBiographyRealm& realm);
// The realms' biographies.
std::vector<SOfficerBiography> FullRealmBiographies();
std::vector<SOfficerBiography> LargeRealmBiographies();

// The biographies written into the message files of the content tree at folder (Ux/Msg): every
// earlier officer biography dropped, the others kept as they are. A message that several officers
// share shows each his own text, chosen by the officer's number; the made officers' message keeps
// its own text for the others. False (with error) when the files cannot be read, decoded or written.
bool bWriteBiographies(const std::string& folder, const std::vector<SOfficerBiography>& biographies, std::string& error);

}  // namespace content_builder
