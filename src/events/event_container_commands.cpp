// The container commands of event scripts: they fill, cut, sort, copy and read the environment's main
// container, and let the player pick from it in a list window.
#include "events/event_command_handlers.h"
#include "events/event_list_select.h"
#include "events/event_manager.h"

namespace event_commands {

namespace {

// Decodes operands from the command's bytes and applies them to the container, which is fetched
// from the environment on each call. Kinds are cast without a check, because the container's own
// switches deal with unknown values. The handlers hand back the length they were given, and only
// the pick-out reports a result to the player.
CEventContainer& Main() { return EventEnvironmentUpdatable()->GetContainer(); }


}  // namespace

uint32_t ActContainerSet(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    Main().Set(command);
    return length;
}

uint32_t ActContainerLimit(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    Main().Limit(command, 0);
    return length;
}

uint32_t ActContainerExclude(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    Main().Exclude(command);
    return length;
}

uint32_t ActContainerSearch(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    Main().Search(command);
    return length;
}

uint32_t ActContainerSelection(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // The parameter is 16 bits, low byte first: bytes 2C 01 give 300. An unknown kind leaves the
    // container as it is.
    Main().Selection(static_cast<EEventContainerSelectionKind>(command[1]),
                     static_cast<int32_t>(command[2] | command[3] << 8));
    return length;
}

uint32_t ActContainerCopy(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CEventEnvironment* env = EventEnvironmentUpdatable();
    // Byte 1 gives the direction: 0 saves the main container to the backup, any other value
    // restores it. The assignment skips the data kind, so a restored list keeps the kind the main
    // container has at that moment.
    if (command[1] == 0) {
        env->GetBackupContainer() = env->GetContainer();
    } else {
        env->GetContainer() = env->GetBackupContainer();
    }
    return length;
}

uint32_t ActContainerSort(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    Main().Sort(command);
    return length;
}

uint32_t ActContainerPickOut(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    const int32_t v = Main().nPickOut(static_cast<EEventContainerPickOutKind>(command[2]));
    // -1 means that nothing was picked. The script then gets result 0 and its variable keeps the
    // old value, so a script has to test the result before it uses the variable.
    player.SetResult(v != -1 ? 1 : 0);
    if (v != -1) {
        EventEnvironmentUpdatable()->SetVariable(static_cast<EEventScriptVariable>(command[1]), v);
    }
    return length;
}

uint32_t ActContainerReset(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    Main().Reset();
    return length;
}

uint32_t ActContainerPushFront(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // Byte 2 is the number of a script variable, not an id; the variable's value is cut to 16 bits
    // to fit an entry.
    Main().PushFront(static_cast<int16_t>(nScriptVariable(command[2])));
    return length;
}

uint32_t ActContainerPushBack(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    Main().Push(static_cast<int16_t>(nScriptVariable(command[2])));
    return length;
}

uint32_t ActContainerListSelect(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // Both operands are 16-bit values, low byte first, at bytes 4 and 6.
    event_list_select::Run(Main(), static_cast<int32_t>(command[4] | command[5] << 8),
                           static_cast<int32_t>(command[6] | command[7] << 8));
    return length;
}

}  // namespace event_commands
