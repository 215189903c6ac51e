// The game-server stand-in's data store and its file.
#include "platform/gameserver/gameserver_datastore.h"

#include <algorithm>
#include <utility>

#include "platform/gameserver/gameserver_body.h"
#include "platform/gameserver/gameserver_data_file.h"

namespace plat::gameserver {

namespace {

// The file: "QDST", version, the last data id issued, then the objects.
constexpr uint32_t kStoreMagic = 0x51445354u;
// To be raised when the layout of the file changes: bLoad refuses a file of another version as
// damaged instead of misreading its objects.
constexpr uint32_t kStoreVersion = 1;
constexpr size_t kStoreFileMax = 256u << 20;
constexpr uint32_t kStoreObjectsMax = 1u << 16;

bool isAnyones(uint8_t permission) { return permission == kStorePublic; }

// The pointer leads into the ratings vector, so adding a rating may invalidate it.
SStoreRating* pRatingOf(SStoreMeta& meta, uint8_t slot)
{
    for (SStoreRating& rating : meta.ratings) {
        if (rating.uiSlot == slot) {
            return &rating;
        }
    }
    return nullptr;
}

}  // namespace

uint32_t uiDayNumber(const SServerTime& time)
{
    // Days from the civil date (the proleptic Gregorian calendar).
    const int32_t month = time.uiMonth;
    // The year is counted from March, which puts a leap day at its very end; January and February
    // belong to the year before.
    const int32_t year = static_cast<int32_t>(time.uiYear) - (month <= 2 ? 1 : 0);
    const int32_t era = year / 400;
    const int32_t yearOfEra = year - era * 400;
    // Turns March into month 0 and February into 11, then sums the days of the months before. 1
    // March 2024 gives day 0 of the year, era 5 and year 24 of it, so 8766 days into the era and
    // 730485 + 8766 - 719468 = 19783.
    const int32_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + time.uiDay - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int32_t days = era * 146097 + dayOfEra - 719468;
    // Day 0 is 1 January 1970; an earlier date is held at 0 rather than wrapping to a huge
    // unsigned number.
    return days > 0 ? static_cast<uint32_t>(days) : 0;
}

std::string strDataStoreFilePath(const std::string& dataDir) { return dataDir + "/datastore"; }

CGameServerDataStore::CGameServerDataStore(std::string dataDir)
    : m_strFile(dataDir.empty() ? std::string() : strDataStoreFilePath(dataDir))
{
}

bool CGameServerDataStore::bLoad(std::string* error)
{
    std::vector<uint8_t> bytes;
    const EDataFile read = eReadDataFile(m_strFile, kStoreFileMax, "data-store", &bytes, error);
    // No file is a good start with an empty store; for a file that cannot be read, eReadDataFile
    // has already set the error.
    if (read != DATA_FILE_READ) {
        return read == DATA_FILE_NONE;
    }
    CByteReader r(bytes.data(), bytes.size());
    uint64_t lastId = 0;
    uint32_t count = 0;
    const bool header = bReadDataHeader(r, kStoreMagic, kStoreVersion, &lastId, &count, kStoreObjectsMax);
    // The objects are gathered here and moved into the store only once the whole file has proved
    // sound, so a damaged one leaves the members untouched.
    std::map<uint64_t, SObject> objects;
    bool sound = header;
    for (uint32_t i = 0; sound && i < count; ++i) {
        SObject object;
        // Ids must be unique and lie between 1 and the last one issued. With a last id of 7, a
        // stored object 8 would clash with the next post, which is given 8.
        sound = bReadStoreMeta(r, &object.meta) && bReadBytes32(r, &object.data, kStoreObjectMax) &&
                object.meta.ullDataId != 0 && object.meta.ullDataId <= lastId && objects.count(object.meta.ullDataId) == 0;
        if (sound) {
            const uint64_t id = object.meta.ullDataId;
            objects.emplace(id, std::move(object));
        }
    }
    // Bytes left over after the last object count as damage too.
    if (!sound || !r.bAtEnd()) {
        *error = strDamagedDataFile("data-store", m_strFile);
        return false;
    }
    m_Objects = std::move(objects);
    m_ullLastId = lastId;
    return true;
}

void CGameServerDataStore::Save()
{
    if (m_strFile.empty()) {
        return;
    }
    // The size of the header: 4 + 4 + 8 + 4 bytes.
    size_t size = 20;
    for (const auto& [id, object] : m_Objects) {
        // The meta's bound: its fixed fields, name, binary, tags and ratings at their longest.
        size += 64 + kStoreNameMax + kStoreMetaBinaryMax + kStoreTagsMax * (1 + kStoreTagMax) + kStoreRatingSlotsMax * 21 +
                4 + object.data.size();
    }
    std::vector<uint8_t> bytes;
    // Every save writes the whole store anew. The size summed above is the hard limit of the
    // block, and a sum too small makes the encoding fail, so it has to grow with any field added
    // to the meta.
    const bool written = bEncodeBody(
        &bytes,
        [this](CByteWriter& w) {
            if (!bWriteDataHeader(w, kStoreMagic, kStoreVersion, m_ullLastId, static_cast<uint32_t>(m_Objects.size()))) {
                return false;
            }
            for (const auto& [id, object] : m_Objects) {
                if (!bWriteStoreMeta(w, object.meta) || !bWriteBytes32(w, object.data, kStoreObjectMax)) {
                    return false;
                }
            }
            return true;
        },
        size);
    // Holds the outcome of the latest save only; when the encoding fails, the file on disk is not
    // touched.
    m_bSaved = written && bWriteFileWhole(m_strFile, bytes);
}

// A data id takes precedence over owner and slot. The pointer stays good while other objects come
// and go, until its own object is erased.
CGameServerDataStore::SObject* CGameServerDataStore::pFind(const SStoreTarget& target)
{
    if (target.ullDataId != 0) {
        const auto found = m_Objects.find(target.ullDataId);
        return found != m_Objects.end() ? &found->second : nullptr;
    }
    // Objects without a slot carry this same value, so the walk below would otherwise return an
    // arbitrary one of the owner's.
    if (target.uiPersistenceSlot == kStoreNoSlot) {
        return nullptr;
    }
    for (auto& [id, object] : m_Objects) {
        if (object.meta.uiOwnerId == target.uiOwnerId && object.meta.uiPersistenceSlot == target.uiPersistenceSlot) {
            return &object;
        }
    }
    return nullptr;
}

uint32_t CGameServerDataStore::uiReadable(const SObject& object, uint32_t principalId, uint32_t today) const
{
    if (!isAnyones(object.meta.uiPermission) && object.meta.uiOwnerId != principalId) {
        return STATUS_DENIED;
    }
    // The expiry holds for the owner as well. An object made on day 100 with a period of 30 can be
    // read through day 129 and is expired from day 130; a period of 0 never ends.
    if (object.meta.uiPeriod != 0 && today >= object.meta.uiCreatedDay + object.meta.uiPeriod) {
        return STATUS_EXPIRED;
    }
    return STATUS_OK;
}

uint32_t CGameServerDataStore::uiPost(uint32_t principalId, uint32_t today, const SStorePost& post, SStoreReply* reply)
{
    const uint16_t slot = post.meta.uiPersistenceSlot;
    if (slot != kStoreNoSlot) {
        SObject* holder = pFind(SStoreTarget{0, principalId, slot});
        // Refused before anything is changed. A taken slot is freed only when the post asks for
        // it, which keeps one object per owner and slot.
        if (holder != nullptr && !post.bDeleteLastObject) {
            return STATUS_DENIED;
        }
        if (holder != nullptr) {
            m_Objects.erase(holder->meta.ullDataId);
        }
    }
    SObject object;
    object.meta = post.meta;
    // Id, owner, day and ratings are set here over whatever the post's meta carried, so a console
    // cannot post in another's name. Ids are not used again after a delete, since the counter only
    // rises and is saved in the header.
    object.meta.ullDataId = ++m_ullLastId;
    object.meta.uiOwnerId = principalId;
    object.meta.uiCreatedDay = today;
    object.meta.ratings.clear();
    for (const SStoreRating& init : post.ratingInit) {
        // Of several initial values for one slot the first counts.
        if (pRatingOf(object.meta, init.uiSlot) == nullptr) {
            // The total starts at the initial value with no ratings counted: an initial 10 and one
            // rating of 3 give a total of 13 and a count of 1.
            object.meta.ratings.push_back(SStoreRating{init.uiSlot, init.llInitial, 0, init.llInitial});
        }
    }
    if (post.bWithData) {
        object.data = post.data;
    }
    reply->ullDataId = object.meta.ullDataId;
    m_Objects.emplace(object.meta.ullDataId, std::move(object));
    Save();
    return STATUS_OK;
}

uint32_t CGameServerDataStore::uiHandle(uint32_t principalId, uint32_t today, const SStoreRequest& request,
                                        SStoreReply* reply)
{
    *reply = SStoreReply{};
    if (principalId == 0) {
        return STATUS_NO_LOGIN;
    }
    switch (request.uiOp) {
    case OP_STORE_POST:
        return uiPost(principalId, today, request.post, reply);
    case OP_STORE_GET: {
        const SObject* object = pFind(request.target);
        if (object == nullptr) {
            return STATUS_NOT_FOUND;
        }
        const uint32_t readable = uiReadable(*object, principalId, today);
        if (readable == STATUS_OK) {
            reply->data = object->data;
        }
        return readable;
    }
    case OP_STORE_META:
        // Each target adds one entry to both lists, an empty meta where it is refused, so status
        // and meta share the target's index. A refused target does not fail the request.
        for (const SStoreTarget& target : request.metaTargets) {
            const SObject* object = pFind(target);
            const uint32_t status = object == nullptr ? STATUS_NOT_FOUND : uiReadable(*object, principalId, today);
            reply->metaStatus.push_back(status);
            reply->metas.push_back(status == STATUS_OK ? object->meta : SStoreMeta{});
        }
        reply->uiTotal = static_cast<uint32_t>(reply->metas.size());
        return STATUS_OK;
    case OP_STORE_DELETE: {
        const SObject* object = pFind(request.target);
        if (object == nullptr) {
            return STATUS_NOT_FOUND;
        }
        // Deleting has a permission of its own and does not ask uiReadable, so an expired object
        // can still be deleted.
        if (!isAnyones(object->meta.uiDelPermission) && object->meta.uiOwnerId != principalId) {
            return STATUS_DENIED;
        }
        m_Objects.erase(object->meta.ullDataId);
        Save();
        return STATUS_OK;
    }
    case OP_STORE_SEARCH: {
        const SStoreSearch& search = request.search;
        std::vector<const SObject*> found;
        for (const auto& [id, object] : m_Objects) {
            const SStoreMeta& meta = object.meta;
            // An empty owner list, the any-type value and an empty tag list each match everything;
            // given tags must all be present on the object.
            const bool owner = search.ownerIds.empty() ||
                               std::find(search.ownerIds.begin(), search.ownerIds.end(), meta.uiOwnerId) != search.ownerIds.end();
            const bool type = search.uiDataType == kStoreAnyType || search.uiDataType == meta.uiDataType;
            const bool tags = std::all_of(search.tags.begin(), search.tags.end(), [&meta](const std::string& tag) {
                return std::find(meta.tags.begin(), meta.tags.end(), tag) != meta.tags.end();
            });
            if (owner && type && tags && uiReadable(object, principalId, today) == STATUS_OK) {
                found.push_back(&object);
            }
        }
        if (search.uiOrder != 0) {
            // The map runs by rising id, so oldest first; the reversal puts the newest first.
            std::reverse(found.begin(), found.end());
        }
        // Counts all matches before the page is cut: with 50 found, an offset of 40 and a size of
        // 20, the total is 50 and 10 metas follow.
        reply->uiTotal = static_cast<uint32_t>(found.size());
        const size_t most = std::min<size_t>(search.uiSize, kStoreSearchMax);
        // As many as one frame carries.
        size_t body = 5;
        for (size_t i = search.uiOffset; i < found.size() && reply->metas.size() < most; ++i) {
            const SStoreMeta& meta = found[i]->meta;
            body += 32 + meta.strName.size() + meta.metaBinary.size() + meta.tags.size() * (1 + kStoreTagMax) +
                    meta.ratings.size() * 21;
            // The page ends before the meta that would overfill the frame, so a reply may hold
            // fewer metas than asked for while the total still shows the rest.
            if (body > kFrameMaxPayload) {
                break;
            }
            reply->metas.push_back(meta);
        }
        return STATUS_OK;
    }
    case OP_STORE_RATE: {
        SObject* object = pFind(request.target);
        if (object == nullptr) {
            return STATUS_NOT_FOUND;
        }
        const uint32_t readable = uiReadable(*object, principalId, today);
        if (readable != STATUS_OK) {
            return readable;
        }
        SStoreRating* rating = pRatingOf(object->meta, request.uiRateSlot);
        if (rating == nullptr) {
            // Only a new slot meets this limit; slots already present can be rated on.
            if (object->meta.ratings.size() >= kStoreRatingSlotsMax) {
                return STATUS_DENIED;
            }
            object->meta.ratings.push_back(SStoreRating{request.uiRateSlot, 0, 0, 0});
            // Taken after the push, which may have moved the vector's elements.
            rating = &object->meta.ratings.back();
        }
        rating->llTotal += request.nRateValue;
        rating->uiCount += 1;
        reply->ratings.push_back(*rating);
        Save();
        return STATUS_OK;
    }
    case OP_STORE_GET_RATING: {
        const SObject* object = pFind(request.target);
        if (object == nullptr) {
            return STATUS_NOT_FOUND;
        }
        const uint32_t readable = uiReadable(*object, principalId, today);
        if (readable == STATUS_OK) {
            reply->ratings = object->meta.ratings;
        }
        return readable;
    }
    default:
        return STATUS_UNKNOWN_OP;
    }
}

}  // namespace plat::gameserver
