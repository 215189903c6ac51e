// The member table as this console sees the NEX stations: a station that connects makes its member
// active here (and is announced when this console is a settled member), a station that goes makes
// every member whose station is no longer in the session inactive, announced as departed.
#include "online/nex/nex_matching.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "platform/nex/nex_station.h"

namespace Nuro {

namespace {

// Whether the session has a station of that connection id.
bool bStationPresent(const nn::nex::StationManager& manager, uint32_t id)
{
    // An empty session gives false for any id, and an entry the manager returns as null is
    // skipped.
    for (uint32_t i = 0; i < manager.GetStationCount(); ++i) {
        const nn::nex::Station* station = manager.GetStation(i);
        if (station != nullptr && station->GetConnectionID() == id) {
            return true;
        }
    }
    return false;
}

// Handles one station that has connected. A connection id that already has a slot only turns its
// record active, so the member keeps its slot; an unknown id gets a new record. The member lock is
// held from the lookup to the end, so the slot found stays the right one.
void StationConnected(Nex::Context* context, uint32_t id)
{
    const nn::nex::Station* local = nn::nex::Station::GetLocalInstance();
    if (local == nullptr) {
        return;
    }
    const CNexMemberLock lock;
    NexMemberTable& table = context->members;
    const int32_t slot = Nex::slotFromConnectionId(id);
    if (slot >= 0) {
        table.records[slot].SetState(NexMember::kStateActive);
        const bool owner = context->ownPrincipalId.load() == table.ownerPrincipalId;
        // The join is posted only when no open or join is under way here and this console is not
        // the owner. The result carries the connection id as its value, not the slot.
        if (context->gatheringOpening == 0 && context->gatheringJoining == 0 && !owner) {
            Nex::getNexMessageQueue()->postResult(NEX_MESSAGE_MEMBER_JOINED, 0, id);
        }
    } else {
        // Only the connection id is known at this point, so the name length, principal id and
        // state are still zero when the record goes to addMember.
        NexMember bare{};
        bare.SetConnectionId(id);
        Nex::addMember(bare);
    }
    table.ownStationId = local->GetHandle();
    Nex::updateMember();
}

}  // namespace

bool Nex::stationInSession(uint32_t connectionId)
{
    // Id 0 means no station, as in NexMember::isValid, and is refused before the stations are
    // searched.
    const nn::nex::StationManager* manager = nn::nex::StationManager::GetInstance();
    return manager != nullptr && connectionId != 0 && bStationPresent(*manager, connectionId);
}

void NexMatching::stationOperationBeginCallback(nn::nex::StationOperation* op)
{
    if (op != nullptr) {
        (void)op->GetType();
    }
}

void NexMatching::stationOperationEndCallback(nn::nex::StationOperation* op)
{
    Nex::Context* context = Nex::getContext();
    if (op == nullptr || op->GetStation() == nullptr || context == nullptr) {
        return;
    }
    switch (op->GetType()) {
    case nn::nex::StationOperation::kStationConnected:
        StationConnected(context, op->GetStation()->GetConnectionID());
        return;
    // The operation's own station is not used to find the member: reduceMemberList compares the
    // whole table with the session. While the worker is leaving, that sweep is skipped and no
    // departure is posted from here.
    case nn::nex::StationOperation::kStationGone: {
        NexThread* worker = NexThread::getInstance();
        if (worker != nullptr && !worker->isLeaving()) {
            worker->reduceMemberList();
        }
        // reduceMemberList has released its own member lock by now. It has also refreshed
        // ownStationId, which the host comparison below depends on.
        const CNexMemberLock lock;
        if (context->members.ownStationId == context->members.hostStationId) {
            context->members.republishRequest = 1;
        }
        Nex::updateMember();
        return;
    }
    default:
        return;
    }
}

void NexThread::reduceMemberList()
{
    Nex::Context* context = Nex::getContext();
    const nn::nex::StationManager* manager = nn::nex::StationManager::GetInstance();
    if (manager == nullptr || context == nullptr) {
        return;
    }
    const CNexMemberLock lock;
    NexMemberTable& table = context->members;
    for (uint32_t slot = 0; slot < table.length; ++slot) {
        NexMember& record = table.records[slot];
        const uint32_t id = record.uiConnectionId();
        // A record that is already inactive is passed over, so one departure is posted once
        // however often the sweep runs.
        if (!record.isValid() || bStationPresent(*manager, id)) {
            continue;
        }
        // A shift by 32 or more is undefined for a 32-bit value. For slot 3 the bit is 8, so a
        // mask of 0x0F becomes 0x07.
        if (slot < 32) {
            table.slotMask &= ~(1u << slot);
        }
        record.SetState(NexMember::kStateInactive);
        // The queue's mutex is taken here inside the member lock; it is the innermost lock, so
        // this order must not be turned round.
        Nex::getNexMessageQueue()->postResult(NEX_MESSAGE_MEMBER_LEFT, 0, id);
    }
    // Set after the loop, once the states it changes are final.
    table.memberCount = static_cast<uint16_t>(Nex::numValidMember());
    if (const nn::nex::Station* local = nn::nex::Station::GetLocalInstance()) {
        table.ownStationId = local->GetHandle();
    }
}

}  // namespace Nuro
