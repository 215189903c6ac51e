// The content-delivery package of the card mode, read from the manager's received bytes.
#include "online/core/read_srv_data.h"

#include <cstring>

#include "core/file/err_log_file.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/res_manager.h"
#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"
#include "shell/cafe_boss_manager.h"
#include "shell/work_allocator.h"

namespace {

// Takes the delivered card package apart and passes on its two members, the login message and the
// configuration. bReadSrvDataCommon checks that a finished delivery is there and hands its bytes
// to ReadSrvDataCommonBytes, which pulls each member through uiReadMember into one shared scratch
// buffer. The members are handled independently, so a bad message does not keep the configuration
// from being loaded.
constexpr uint32_t kScratchBytes = 16384;
constexpr uint32_t kConfigMember = 1;
constexpr uint32_t kLoginMessageMember = 2;
// The login message holds at most this many bytes before its terminator.
constexpr uint32_t kLoginMessageMax = CNetSrvDataCommon::kLoginMessageBytes - 1;

// One member into scratch; its size, 0 when it cannot be read whole (too large, outside the bytes).
uint32_t uiReadMember(const uint8_t* data, uint32_t size, ovra::IMemoryAllocator* allocator, uint32_t member,
                      uint8_t* scratch)
{
    ovra::CByteArrayInputStream stream;
    if (!stream.Open(data, 0, size)) {
        return 0;
    }
    uint32_t got = 0;
    // The scratch capacity is passed along to bound the read. Since 0 stands for failure, an empty
    // member is treated like an unreadable one.
    if (!CResManager::RequireFromMemory(&stream, allocator, member, scratch, kScratchBytes, &got)) {
        return 0;
    }
    return got;
}

}  // namespace

void ReadSrvDataCommonBytes(const uint8_t* data, uint32_t size, ovra::IMemoryAllocator* allocator, bool* loginMessage)
{
    *loginMessage = false;
    if (data == nullptr || size == 0 || allocator == nullptr) {
        return;
    }
    // The extra byte leaves room for a terminator after a member that fills all 16,384 bytes.
    // Being static, the buffer must not be used by two calls at once.
    static uint8_t s_abyScratch[kScratchBytes + 1];
    const uint32_t message = uiReadMember(data, size, allocator, kLoginMessageMember, s_abyScratch);
    if (message == 0) {
        g_ErrLogFile.Write("card data: the delivered login message cannot be read");
    } else {
        // The text ends at its first terminator, or at the end of the member.
        s_abyScratch[message] = 0;
        const size_t length = strnlen(reinterpret_cast<const char*>(s_abyScratch), message);
        // A text that exactly fills kLoginMessageMax is accepted, one byte more is refused; it is
        // never cut short.
        if (length > kLoginMessageMax) {
            g_ErrLogFile.Write("card data: the delivered login message is too long");
        } else {
            g_NetSrvDataCommon.SetLoginMessage(reinterpret_cast<const char*>(s_abyScratch));
            *loginMessage = true;
        }
    }
    // This overwrites the scratch, so the login message has to be dealt with before this point.
    const uint32_t config = uiReadMember(data, size, allocator, kConfigMember, s_abyScratch);
    if (config == 0 || !cGetNetConfigElement()->LoadFromBossNetConfigForWiiU(s_abyScratch, config)) {
        g_ErrLogFile.Write("card data: the delivered configuration was not taken");
    }
}

bool bReadSrvDataCommon(ovra::IMemoryAllocator* allocator)
{
    CCafeBossManager* boss = CCafeBossManager::pGetInstance();
    if (boss == nullptr) {
        return true;
    }
    // Clearing comes before the allocator check and the task tests, so an early return cannot
    // leave the flag of an earlier delivery standing.
    boss->SetReceiveData(0);
    if (allocator == nullptr) {
        return false;
    }
    // No finished delivery is a normal outcome and answers true; false is kept for a missing
    // allocator.
    if (boss->bIsRegistTask(E_BOSS_TASK_ID_CARD) == 0 || boss->bIsFinishedTask(E_BOSS_TASK_ID_CARD) == 0 ||
        boss->bReceiveData(E_BOSS_TASK_ID_CARD) == 0) {
        return true;
    }
    bool message = false;
    ReadSrvDataCommonBytes(boss->pGetData(E_BOSS_TASK_ID_CARD), boss->GetFileSize(E_BOSS_TASK_ID_CARD), allocator,
                           &message);
    // The flag follows the login message alone; a refused configuration changes neither it nor the
    // return value.
    boss->SetReceiveData(message ? 1 : 0);
    return true;
}

bool bReadSrvDataCommon() { return bReadSrvDataCommon(pGetWorkAllocator()); }
