// The transport's table of adapter operations: the send path's sends (the handshake's system
// messages with their tcp header words), the receive list's getters, peek, release and clear, the
// network callback the receive poll hands handshake messages to, the member check and the slot of a
// connection id.
#include "online/nex/nex_net_port.h"

#include "online/nex/nuro_nex.h"

namespace Nuro {

namespace {

// A connection id that holds a valid slot of the gathering.
bool IsMember(uint32_t connectionId)
{
    const int32_t slot = Nex::slotFromConnectionId(connectionId);
    return slot >= 0 && Nex::isMemberValid(slot);
}

constexpr NuroNetAdapterOps kOps{
    &Nex::_send,
    &Nex::_sendMulti,
    &Nex::getReceiveData,
    &Nex::getReceiveDataWithId,
    &Nex::peekReceiveDataWithId,
    &Nex::releaseBuffer,
    &Nex::setNetCallback,
    &Nex::clearReceiveData,
    &Nex::_sendSystemMessage,
    &IsMember,
    &Nex::slotFromConnectionId,
};

}  // namespace

const NuroNetAdapterOps* pNexNetAdapterOps() { return &kOps; }

}  // namespace Nuro
