// The battle object manager's arrangement: reading the arrangement file and deriving each record's
// geometry, and making the field objects of a stage from its records, with their sides, wait points
// and fort effects.
#include <algorithm>
#include <new>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_obj_shot.h"
#include "battle/field/btl_res_pass_stream.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/file_res_man_stream.h"
#include "core/file/resource_piece.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator.h"

namespace btl_obj_arr_data {

const ovra::S_MEM_ALLOC_INFO kInfo = ovra::MakeAllocInfo(ovra::kAllocTagGame);

// Records per object: headquarters 2, forts 3 (kinds 2..7) or 4 (kinds 83..94), gates 3.
constexpr int32_t kHeadQuartersRecords = 2;
constexpr int32_t kGateRecords = 3;
constexpr int32_t kMapSquares = 256;
// The nine headquarters directions.
constexpr CNPOINT kDirections[9] = {{32768, 0},      {32768, 32768},   {0, 32768},      {-32768, 32768}, {-32768, 0},
                                    {-32768, -32768}, {0, -32768},      {32768, -32768}, {-163840, 65536}};
// The fort pictures' shift up per map row (versus rows 27..29): column 0 for kinds other than 5..7.
constexpr uint32_t kFortShiftRows = 30;
// Bit n set means that map row n has no shift in either column.
constexpr uint32_t kFortShiftZeroRows = (1u << 0) | (1u << 1) | (1u << 6) | (1u << 8) | (1u << 9) | (1u << 27) |
                                        (1u << 29);

// Gives 0 or 1 pixel. Row 7 is the one row where the columns differ: kind 3 gets 0 there and kind
// 6 gets 1, while row 2 gives 1 for both.
int32_t nFortShift(uint32_t row, bool secondColumn)
{
    if (row >= kFortShiftRows || (kFortShiftZeroRows >> row & 1u) != 0) {
        return 0;
    }
    return row == 7 && !secondColumn ? 0 : 1;
}

bool isHeadQuartersKind(uint32_t kind) { return kind <= 1 || (kind >= 8 && kind <= 11); }
// Kinds 0, 8 and 10 give colour 0, kinds 1, 9 and 11 colour 1. Valid only for kinds that
// isHeadQuartersKind accepts.
uint32_t uiHeadQuartersColour(uint32_t kind) { return kind <= 1 ? kind : kind <= 9 ? kind - 8 : kind - 10; }
bool isThreeImageFortKind(uint32_t kind) { return kind >= 2 && kind <= 7; }
bool isFourImageFortKind(uint32_t kind) { return kind >= 83 && kind <= 94; }
// The picture's place within its fort: kinds 2 to 4 and 5 to 7 give 0 to 2, and each run of four
// from 83 gives 0 to 3. Call it only for fort kinds, as the unsigned subtraction wraps below 83.
uint32_t uiFortSlot(uint32_t kind) { return isThreeImageFortKind(kind) ? (kind - 2) % 3 : (kind - 83) % 4; }
bool isGateKind(uint32_t kind) { return kind >= 22 && kind <= 33; }
// Kinds 25 to 27 and 31 to 33 give 2, the other gates 0. The last test has no upper bound and
// relies on isGateKind having been checked.
int32_t nGateOrientation(uint32_t kind) { return (kind >= 25 && kind <= 27) || kind >= 31 ? 2 : 0; }
uint32_t uiGatePicture(uint32_t kind) { return (kind - 22) % 3; }

// A record's square as an object's: held to the map's 256 x 256 squares (the files are outside bytes).
CNPOINT ptObjSquare(const SBtlArrData& r)
{
    return CNPOINT(std::clamp(r.nGet<SBtlArrData::kSquareX>(), 0, kMapSquares - 1),
                   std::clamp(r.nGet<SBtlArrData::kSquareY>(), 0, kMapSquares - 1));
}

// A picture coordinate scaled by the field scale, held to 32 bits.
int32_t nScaled(int64_t value, double scale)
{
    // The clamp is done in double before the cast, because converting a double that does not fit
    // into 32 bits is undefined.
    return static_cast<int32_t>(std::clamp(static_cast<double>(value) * scale, -2147483648.0, 2147483647.0));
}
uint32_t uiScaled(uint32_t value, double scale)
{
    return static_cast<uint32_t>(std::clamp(static_cast<double>(value) * scale, 0.0, 4294967295.0));
}

// Reads count words at word offset at of a resource; false when it cannot be read whole.
bool bReadWords(uint32_t id, uint32_t at, int32_t* words, uint32_t count)
{
    // The buffer holds six words, so a longer request is refused before any read. On failure the
    // caller's words stay as they were, which SetFortKinds and SetHeadQuartersSides answer with
    // defaults of their own.
    uint8_t bytes[6 * 4] = {};
    const bool read = count <= 6 && bReadResourcePiece(id, uint64_t{at} * 4, bytes, count * 4);
    for (uint32_t i = 0; read && i < count; ++i) {
        words[i] = static_cast<int32_t>(uiReadBe32(bytes + 4 * i));
    }
    return read;
}

// The map row of a stage in the per-map resources: its map, versus maps after the 27 battle maps.
uint32_t uiMapRow(uint32_t stage)
{
    return btl_map_stage_ids::uiMapOf(stage) + (btl_map_stage_ids::isVs(stage) ? CBtlObjManager::kVsMapRowBase : 0);
}

}  // namespace btl_obj_arr_data

using namespace btl_obj_arr_data;

uint32_t CBtlObjManager::GetArrDataFileID(uint32_t stage) { return btl_map_stage_ids::uiArrDataFileID(stage); }

// The resource has one row of kFortNum words per stage: with six forts, stage 3 starts at word 18.
// The caller's array changes only when the whole row was read.
bool CBtlObjManager::bReadStageFortKinds(uint32_t stage, int32_t kinds[kFortNum])
{
    int32_t read[kFortNum] = {};
    if (!bReadWords(kFortKindFileID, stage * kFortNum, read, kFortNum)) {
        return false;
    }
    std::copy(std::begin(read), std::end(read), kinds);
    return true;
}

// Checks the header, then the record count against the size, before touching the caller's data. A
// false result leaves records and count unchanged. A count above kArrDataMax is no failure: it
// gives true with count 0, an arrangement without objects.
bool CBtlObjManager::bReadArrData(ovra::IInputStream* stream, uint32_t size, SBtlArrData* records, int32_t& count)
{
    uint8_t header[kArrHeaderBytes] = {};
    if (stream == nullptr || size < kArrHeaderBytes ||
        stream->Read(reinterpret_cast<char*>(header), 0, kArrHeaderBytes) != kArrHeaderBytes ||
        uiReadBe32(header) != kArrMagic || uiReadBe32(header + 4) != kArrVersion) {
        return false;
    }
    const uint32_t n = uiReadBe32(header + 8);
    if (n > static_cast<uint32_t>(kArrDataMax)) {
        count = 0;
        return true;
    }
    // The product is 64 bits wide and size was already found to hold the header, so neither side
    // can wrap.
    if (uint64_t{n} * kArrRecordBytes > size - kArrHeaderBytes) {
        return false;
    }
    // Records land here first, so that a short read cannot leave the caller's array half replaced.
    // The buffer is static, so two calls must not overlap.
    static SBtlArrData s_aRead[kArrDataMax];
    const uint32_t bytes = n * kArrRecordBytes;
    if (bytes != 0 && stream->Read(reinterpret_cast<char*>(s_aRead), 0, bytes) != bytes) {
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        records[i] = s_aRead[i];
    }
    count = static_cast<int32_t>(n);
    return true;
}

// A city stage first tries the records kept from an earlier load. Otherwise the file is read, its
// geometry derived and, for a city, the result kept. On failure the mode and stage of the previous
// arrangement remain.
bool CBtlObjManager::ReadArrData(uint32_t stage, int32_t city, int32_t flag)
{
    if (city != 0 && bPassKeptCityArrData(stage)) {
        return true;
    }
    CResManFileInputStream stream;
    if (!stream.Open(GetArrDataFileID(stage), flag)) {
        return false;
    }
    const bool read = bReadArrData(&stream, stream.GetFileSize(), m_aArrData, m_nArrDataNum);
    stream.Close();
    if (!read) {
        return false;
    }
    // Mode and stage are set before DeriveGeometry, which reads both to choose its scaling.
    m_bCityMode = city != 0;
    m_uiStageID = stage;
    DeriveGeometry();
    // Kept after the derivation, so that a later hit can copy finished geometry and must not
    // derive it again.
    if (m_bCityMode) {
        KeepCityArrData();
    }
    return true;
}

// The width that city coordinates are scaled by. Without a map manager it is the layout width
// itself, which makes the scale 1.
int64_t CBtlObjManager::nCityLayoutScale()
{
    const CBtlMapManager* map = g_pBtlMapManager;
    return map != nullptr ? map->nGetMapBmpWidth() : CBtlMapManager::kCityLayoutWidth;
}

void CBtlObjManager::KeepCityArrData()
{
    SKeptCityArr& kept = m_KeptCityArr;
    kept.uiOpening = CBtlResPassStream::uiGetBundleOpening();
    kept.uiStage = m_uiStageID;
    kept.nScale = nCityLayoutScale();
    kept.nCount = m_nArrDataNum;
    std::copy(m_aArrData, m_aArrData + m_nArrDataNum, kept.aRecords);
}

// The records are reused only for the same opening, stage and scale. The scale counts because the
// kept coordinates were already derived with it, and an opening of 0 does not match.
bool CBtlObjManager::bPassKeptCityArrData(uint32_t stage)
{
    const SKeptCityArr& kept = m_KeptCityArr;
    const uint32_t opening = CBtlResPassStream::uiGetBundleOpening();
    if (opening == 0 || kept.uiOpening != opening || kept.uiStage != stage || kept.nScale != nCityLayoutScale()) {
        return false;
    }
    // The same file of the same opening: its reads passed as bReadArrData makes them (the header, then
    // the records in one read) give what they gave when the records were kept.
    CBtlResPassStream stream;
    // The bytes read here are thrown away. The reads only have to take the same course through the
    // stream as a real load.
    static SBtlArrData s_aScratch[kArrDataMax];
    char* const scratch = reinterpret_cast<char*>(s_aScratch);
    const uint32_t bytes = static_cast<uint32_t>(kept.nCount) * kArrRecordBytes;
    const bool passed = stream.Open(GetArrDataFileID(stage)) &&
                        stream.Read(scratch, 0, kArrHeaderBytes) == kArrHeaderBytes &&
                        (bytes == 0 || stream.Read(scratch, 0, bytes) == bytes);
    stream.Close();
    // No member has changed yet, so ReadArrData can go on to the ordinary load.
    if (!passed) {
        return false;
    }
    std::copy(kept.aRecords, kept.aRecords + kept.nCount, m_aArrData);
    m_nArrDataNum = kept.nCount;
    m_bCityMode = true;
    m_uiStageID = stage;
    return true;
}

// On a battle field the file's position and size stay in the 0 fields and the scaled ones go to
// the 1 fields. A city map overwrites its positions in place, so this must run once per load: a
// second run would scale and offset them again.
void CBtlObjManager::DeriveGeometry()
{
    const CBtlMapManager* map = g_pBtlMapManager;
    if (!m_bCityMode) {
        const double k = map != nullptr ? map->GetBfieldScale() : 1.0;
        for (int32_t i = 0; i < m_nArrDataNum; ++i) {
            SBtlArrData& r = m_aArrData[i];
            r.Set<SBtlArrData::kX1>(nScaled(r.nGet<SBtlArrData::kX0>(), k));
            r.Set<SBtlArrData::kY1>(nScaled(r.nGet<SBtlArrData::kY0>(), k));
            r.Set<SBtlArrData::kWidth1>(static_cast<int32_t>(uiScaled(r.uiGet<SBtlArrData::kWidth0>(), k)));
            r.Set<SBtlArrData::kHeight1>(static_cast<int32_t>(uiScaled(r.uiGet<SBtlArrData::kHeight0>(), k)));
        }
        return;
    }
    const uint32_t cityMap = CBtlMapManager::uiCityMapIndex(m_uiStageID);
    // Both axes use the width ratio, which keeps the proportions. At width 1,200, x 600 becomes
    // 300 + 12 = 312, and y 300 on a raised city map becomes 150 - 24 = 126.
    const int64_t width = nCityLayoutScale();
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        SBtlArrData& r = m_aArrData[i];
        // 64 bits, then back to 32 (a coordinate far off the map wraps rather than overflows).
        const int32_t x = static_cast<int32_t>(r.nGet<SBtlArrData::kX0>() * width / CBtlMapManager::kCityLayoutWidth +
                                               CBtlMapManager::GetCityMapOffsetX(cityMap));
        const int32_t y = static_cast<int32_t>(r.nGet<SBtlArrData::kY0>() * width / CBtlMapManager::kCityLayoutWidth +
                                               CBtlMapManager::GetCityMapOffsetY(cityMap));
        r.Set<SBtlArrData::kX0>(x);
        r.Set<SBtlArrData::kY0>(y);
        r.Set<SBtlArrData::kX1>(x);
        r.Set<SBtlArrData::kY1>(y);
        // City sizes are copied without scaling; only the positions follow the bitmap width.
        r.Set<SBtlArrData::kWidth1>(r.nGet<SBtlArrData::kWidth0>());
        r.Set<SBtlArrData::kHeight1>(r.nGet<SBtlArrData::kHeight0>());
    }
}

template <class T>
T* CBtlObjManager::pMake()
{
    void* block = m_pAllocator != nullptr ? m_pAllocator->Alloc(sizeof(T), kInfo) : nullptr;
    // Covers a failed allocation and a full object list alike. In the second case the fresh block
    // goes back to the allocator, so callers only have to test for null.
    if (block == nullptr || m_nObjNum >= kArrDataMax) {
        if (block != nullptr) {
            m_pAllocator->Free(block);
        }
        return nullptr;
    }
    // Built in place in the allocator's block, so it has to be destroyed by a destructor call and
    // freed through the same allocator, not with delete.
    T* object = new (block) T();
    m_apObj[m_nObjNum++] = object;
    return object;
}

// Several records point to one object, since a camp, fort or gate is made from a group of records.
void CBtlObjManager::Link(int32_t record, CBtlBaseObj* object) { m_apRecordObj[record] = object; }

// Builds the objects of a battle field; a city map has none. The order matters: sides can be
// settled only when both camps exist, and the forts' wait points need the direction that
// SetHeadQuartersSides stores.
void CBtlObjManager::CreateBtlBaseObj()
{
    if (m_bCityMode) {
        return;
    }
    const uint32_t mapRow = uiMapRow(m_uiStageID);
    // Each kind of object has its own record counter, so records of different kinds may be mixed
    // in the file. Within a kind they must follow one another object by object.
    int32_t headQuarters = 0;
    int32_t headQuartersRecords = 0;
    int32_t fort = 0;
    int32_t fortRecords = 0;
    int32_t gateRecords = 0;
    m_nGateNum = 0;
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        const uint32_t kind = m_aArrData[i].uiGet<SBtlArrData::kKind>();
        if (isHeadQuartersKind(kind)) {
            CreateHeadQuarters(i, headQuarters, headQuartersRecords);
        } else if (isThreeImageFortKind(kind) || isFourImageFortKind(kind)) {
            CreateFort(i, fort, fortRecords, mapRow);
        } else if (isGateKind(kind)) {
            CreateGate(i, gateRecords, mapRow);
        }
    }
    SetHeadQuartersSides(mapRow);
    SetFortKinds();
    // Runs over the whole array and not up to m_nGateNum, which leaves out a gate whose records
    // were incomplete.
    for (CBtlObjDoor* gate : m_apGates) {
        if (gate != nullptr) {
            gate->ChangeBattleSide(static_cast<EBTL_SIDE>(1));
        }
    }
    CBtlObjDoor::InitGateCollision();
}

// The first record of a slot makes the camp and gives its square; both records add a sprite under
// the colour of their kind. After two records the next slot begins, and records beyond the last
// slot are ignored.
void CBtlObjManager::CreateHeadQuarters(int32_t record, int32_t& slot, int32_t& count)
{
    if (slot >= kHeadQuartersNum) {
        return;
    }
    const SBtlArrData& r = m_aArrData[record];
    if (m_apHeadQuarters[slot] == nullptr) {
        CBtlObjHeadQuarters* camp = pMake<CBtlObjHeadQuarters>();
        // The counter stays put when no object could be made, so the next camp record tries the
        // same slot again.
        if (camp == nullptr) {
            return;
        }
        camp->SetIndex(slot);
        camp->SetSquarePos(ptObjSquare(r));
        m_apHeadQuarters[slot] = camp;
    }
    Link(record, m_apHeadQuarters[slot]);
    m_apHeadQuarters[slot]->SetSprite(pcGetRecordSprite(static_cast<uint32_t>(record)),
                                      uiHeadQuartersColour(r.uiGet<SBtlArrData::kKind>()));
    if (++count == kHeadQuartersRecords) {
        count = 0;
        ++slot;
    }
}

// The first record of a slot makes the fort and gives its square and picture positions. The
// records themselves are then shifted in place, so a second pass over them without a new
// ReadArrData would shift them again.
void CBtlObjManager::CreateFort(int32_t record, int32_t& slot, int32_t& count, uint32_t mapRow)
{
    if (slot >= kFortNum) {
        return;
    }
    SBtlArrData& r = m_aArrData[record];
    const uint32_t kind = r.uiGet<SBtlArrData::kKind>();
    if (m_apForts[slot] == nullptr) {
        CBtlObjFort* fort = pMake<CBtlObjFort>();
        if (fort == nullptr) {
            return;
        }
        fort->SetIndex(slot);
        // Taken before the shifts below, so the fort holds the positions as DeriveGeometry left
        // them.
        const CNPOINT pictures[2] = {CNPOINT(r.nGet<SBtlArrData::kX0>(), r.nGet<SBtlArrData::kY0>()),
                                     CNPOINT(r.nGet<SBtlArrData::kX1>(), r.nGet<SBtlArrData::kY1>())};
        fort->SetPos(ptObjSquare(r), pictures);
        m_apForts[slot] = fort;
    }
    Link(record, m_apForts[slot]);
    const uint32_t imageSlot = uiFortSlot(kind);
    m_apForts[slot]->SetSpriteIndex(static_cast<uint32_t>(record), imageSlot);
    // The picture in slot 2 gets no row shift. On row 2, kind 3 (slot 1) moves its Y0 up by 1 here
    // and by 6 below, 7 in all, while kind 4 (slot 2) moves by 6 only.
    if (imageSlot != 2) {
        // Rows above 29 count as row 29, whose shift is 0.
        const uint32_t row = mapRow < 29 ? mapRow : 29;
        r.Set<SBtlArrData::kY0>(static_cast<int32_t>(int64_t{r.nGet<SBtlArrData::kY0>()} - nFortShift(row, kind >= 5 && kind <= 7)));
    }
    if (kind >= 2 && kind <= 4) {
        r.Set<SBtlArrData::kY0>(static_cast<int32_t>(int64_t{r.nGet<SBtlArrData::kY0>()} - 6));
        r.Set<SBtlArrData::kY1>(static_cast<int32_t>(int64_t{r.nGet<SBtlArrData::kY1>()} - 2));
    }
    // The group length follows the kind of the current record, so a fort's records should all come
    // from the same family of kinds.
    if (++count == (isThreeImageFortKind(kind) ? 3 : 4)) {
        count = 0;
        ++slot;
    }
}

// m_nGateNum is both the slot being filled and the number of finished gates: it rises only after
// the third record. Square, orientation and barrier come from the first record, and each record
// adds one picture.
void CBtlObjManager::CreateGate(int32_t record, int32_t& count, uint32_t mapRow)
{
    if (m_nGateNum >= kGateNum) {
        return;
    }
    const SBtlArrData& r = m_aArrData[record];
    const uint32_t kind = r.uiGet<SBtlArrData::kKind>();
    CBtlObjDoor*& gate = m_apGates[m_nGateNum];
    if (gate == nullptr) {
        gate = pMake<CBtlObjDoor>();
        if (gate == nullptr) {
            return;
        }
        gate->SetIndex(m_nGateNum);
        gate->SetSquarePos(ptObjSquare(r));
        gate->SetOrientation(nGateOrientation(kind));
        // The barrier lookup counts map rows from 1, hence the + 1. At most one gate of the map
        // can match.
        gate->SetBarrier(GetBarrierID(mapRow + 1) == m_nGateNum);
    }
    Link(record, gate);
    gate->SetPicture(static_cast<int32_t>(uiGatePicture(kind)), pcGetRecordSprite(static_cast<uint32_t>(record)));
    if (++count == kGateRecords) {
        count = 0;
        ++m_nGateNum;
    }
}

// Side 0 goes to the camp with the greater bitmap y, and on a tie to the first one. With a single
// camp one side stays null, which the loop below skips.
void CBtlObjManager::SetHeadQuartersSides(uint32_t mapRow)
{
    CBtlObjHeadQuarters* first = m_apHeadQuarters[0];
    CBtlObjHeadQuarters* second = m_apHeadQuarters[1];
    if (first == nullptr) {
        return;
    }
    bool secondIsSide0 = false;
    if (second != nullptr) {
        const auto bitmapY = [](const CBtlObjHeadQuarters& camp) {
            const CNPOINT& square = camp.ptGetCenterSquare();
            // Without a map manager the square's own y is compared instead of a bitmap y.
            CNPOINT point(0, square.y);
            if (const CBtlMapManager* map = g_pBtlMapManager) {
                // Squares are 50 metres wide, hence the factor. Zoom mode 0 reads the unscaled
                // grid, so the sides do not depend on the current zoom.
                map->MeterToMapBmp(static_cast<EZoomMode>(0), &point, CNPOINT(square.x * 50, square.y * 50),
                                   static_cast<EGridType>(2));
            }
            return point.y;
        };
        secondIsSide0 = bitmapY(*second) > bitmapY(*first);
    }
    // This one stage hands out the sides the other way round.
    if (m_uiStageID == kSwappedStage) {
        secondIsSide0 = !secondIsSide0;
    }
    m_apHeadQuartersBySide[0] = secondIsSide0 ? second : first;
    m_apHeadQuartersBySide[1] = secondIsSide0 ? first : second;
    // Without the directions resource both camps face direction 0.
    int32_t directions[2] = {};
    // Two words per map row, one for each side: row 3 reads words 6 and 7.
    if (!bReadWords(kHeadQuartersDirFileID, mapRow * 2, directions, 2)) {
        directions[0] = directions[1] = 0;
    }
    for (int32_t side = 0; side < kHeadQuartersNum; ++side) {
        CBtlObjHeadQuarters* camp = m_apHeadQuartersBySide[side];
        if (camp == nullptr) {
            continue;
        }
        camp->ChangeBattleSide(static_cast<EBTL_SIDE>(side));
        const int32_t d = directions[side];
        // A direction outside the table of nine gives a default point instead of reading past its
        // end.
        camp->CreateWaitPoint(d >= 0 && d < 9 ? kDirections[d] : CNPOINT());
    }
    // Stored as read, even when out of range. SetFortKinds passes the entry of side 1 on to the
    // forts.
    m_anHeadQuartersDir[0] = directions[0];
    m_anHeadQuartersDir[1] = directions[1];
}

void CBtlObjManager::SetFortKinds()
{
    // Without the fort-kinds resource no fort has an effect.
    int32_t kinds[kFortNum] = {-1, -1, -1, -1, -1, -1};
    const bool versus = btl_map_stage_ids::isVs(m_uiStageID);
    // Versus stages do not read the resource: all their forts are neutral.
    if (versus) {
        for (int32_t& kind : kinds) {
            kind = CBtlObjFort::kNeutralKind;
        }
    } else if (!bReadWords(kFortKindFileID, m_uiStageID * kFortNum, kinds, kFortNum)) {
        for (int32_t& kind : kinds) {
            kind = CBtlObjFort::kNoEffect;
        }
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Online, the forts begin on side 2 with colour 2; otherwise, or without a scene manager, on
    // side 1 with that side's colour.
    const bool online = scene != nullptr && scene->isOnline(0);
    const EBTL_SIDE start = static_cast<EBTL_SIDE>(online ? 2 : 1);
    const uint32_t colour = static_cast<uint32_t>(online ? 2 : btl_field::nColorIndexOf(1));
    for (int32_t n = 0; n < kFortNum; ++n) {
        CBtlObjFort* fort = m_apForts[n];
        if (fort == nullptr) {
            continue;
        }
        fort->ForceSetBattleSide(start);
        fort->UpdateObjColor(colour);
        // Uses the direction of side 1 for all forts, so SetHeadQuartersSides has to run before
        // this.
        fort->CreateWaitPoint(m_anHeadQuartersDir[1]);
        // Kind 10 has no row in the effect table: no effect, like any other unknown kind.
        const int32_t kind = kinds[n];
        fort->SetEffectKind(kind >= 0 && kind < CBtlObjFort::kEffectKindNum ? kind : CBtlObjFort::kNoEffect);
        fort->SetFortEffect();
        // Neutral forts override the start side and colour set above, online or not, so this step
        // has to stay after them.
        if (kind == CBtlObjFort::kNeutralKind) {
            fort->SetEndurance(0);
            fort->ForceSetBattleSide(static_cast<EBTL_SIDE>(2));
            fort->UpdateObjColor(2);
        }
    }
}
