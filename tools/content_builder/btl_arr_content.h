// Writers of the object arrangement files of battle and city maps ("70QV", version "2001", 64-byte
// records), the headquarters directions per map row and the fort effect kinds per stage, and the
// sample's arrangements: headquarters, forts and gates of the castle stage and the siege practice, a
// neutral fort, an effect fort and a barrier gate on the field stage and the defence practice, the
// camps and neutral forts of the versus stages, and buildings on the city maps.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "content_builder/sample_content.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

// One arrangement record: its kind, top-left square, picture place and size at zoom 0, parts.
struct SArrRecord {
    uint32_t uiKind;
    CNPOINT square;
    CNPOINT picture;
    CNPOINT size;
    uint32_t uiColorPart;
    uint32_t uiDepthPart;
};
// The file of the records (the count the records' number unless count says otherwise).
Bytes BuildArrDataFile(const std::vector<SArrRecord>& records, int64_t count = -1);
// The records of an object of some squares at a square, each of the kinds in turn, on the parts from
// firstPart on (its pictures).
std::vector<SArrRecord> ArrObject(std::initializer_list<uint32_t> kinds, const CNPOINT& square, int32_t squares,
                                  uint32_t firstPart = 0);
// The drawn pictures of the field-object groups (BuildObjectPictureArchive): a headquarters' tent in
// each colour index's colour (0 the player's side's blue, 1 the other side's red), a fort's four images
// (a palisade with a watchtower under a blue, red, grey or brown flag: colour index 0, 1, 2), a gate's
// three (whole, battered, broken) and a stand of trees.
inline constexpr uint32_t kHeadQuartersPicture = 4;
inline constexpr uint32_t kFortPicture = 6;
inline constexpr uint32_t kGatePicture = 10;
inline constexpr uint32_t kTreesPicture = 13;
inline constexpr uint32_t kObjectPictureNum = 14;
// Record kinds of the sample's objects (on parts from 0; the sample's arrangements move them onto
// their drawn pictures): a headquarters (kinds 0, 1), a three-image fort (2..4), a four-image fort
// (83..86), a gate facing west (22..24) or south (25..27).
std::vector<SArrRecord> ArrHeadQuarters(const CNPOINT& square);
std::vector<SArrRecord> ArrFort(const CNPOINT& square, bool fourImages);
std::vector<SArrRecord> ArrGate(const CNPOINT& square, bool south);
// Rows of words (the directions resource: two a map row; the fort kinds: six a stage).
Bytes BuildWordRows(const std::vector<std::vector<int32_t>>& rows);

// A decoded UI-part archive of a field-object texture group of n parts, as the sample's records use
// them: after the lead of n (uiObjectPictureLead), 4 parts of 64 x 64 pictures of an octagon with
// transparent corners (colour pictures: red, blue, grey and brown; depth pictures: one grey), then 10
// (as many as n holds) of the drawn objects above at 64 x 64 (their depth pictures one grey where
// they are opaque); the other parts a pixel of the sheet.
Bytes BuildObjectPictureArchive(uint32_t n, bool depth);
// The battle maps' object groups hold 19 or 20 parts. One archive serves them all, a group taking its
// last parts: its pictures start after a lead of as many parts as it holds beyond the fewest, and a
// group of p parts finds them uiObjectPictureLead(p) parts after its first (no lead for a group of
// another size: a city map's, a test's own). uiGroupObjectPartLead is that of a group of the program's
// table, by which a stage's arrangement moves its colour parts (its colour group's) and its depth
// parts (its depth group's: a map's two groups may differ in size).
inline constexpr uint32_t kObjectGroupFewestParts = 19;
inline constexpr uint32_t kObjectGroupMostParts = 20;
uint32_t uiObjectPictureLead(uint32_t parts);
uint32_t uiGroupObjectPartLead(uint32_t group);
// The program's loaded derived row of group (its archive and parts), or null when it has none.
const SG1TKnownRow* pcLoadedGroupRow(uint32_t group);

// The arrangement files of the sample stages and the two per-map resources.
std::vector<SContentResource> BuildSampleArrangements();

}  // namespace content_builder
