// Sealing and opening the frames between stations, and cutting a stream into them.
#include "platform/nex/nex_station_seal.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

#include "platform/kernel/os_byte_cursor.h"

namespace plat::nex {

namespace {

// Turns messages into authenticated frames and back, and finds the frame borders in a byte stream.
// Sealing numbers each frame, writes the header and encrypts under the shared key; opening checks
// the header, sender and counter before the tag, and records the counter once the tag has matched.
// The cutter works before opening and hands over whole frames with their length field, which
// opening compares with the size it is given.
constexpr size_t kNonceSize = 12;

void MakeNonce(uint32_t sender, uint64_t counter, uint8_t (&nonce)[kNonceSize])
{
    // Four bytes of sender and eight of counter fill the 12 exactly. Stations share one key, so
    // the sender id keeps two stations at the same counter from using the same nonce.
    CByteWriter writer(nonce, sizeof(nonce));
    writer.bWriteU32(sender);
    writer.bWriteU64(counter);
}

// Runs ChaCha20-Poly1305 over in (size bytes) into out with the header as extra data; on
// decryption the tag is checked. False when the cipher fails or the tag does not match.
bool bCipher(bool encrypt, const uint8_t* key, const uint8_t (&nonce)[kNonceSize], const uint8_t* header,
             const uint8_t* in, size_t size, uint8_t* out, uint8_t* tag)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (context == nullptr) {
        return false;
    }
    int length = 0;
    // The cipher is chosen first, then the nonce length, then key and nonce are set. The update
    // with a null output feeds the header in as authenticated data, so a changed sender or counter
    // fails the tag check.
    bool ok = EVP_CipherInit_ex(context, EVP_chacha20_poly1305(), nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_CipherInit_ex(context, nullptr, nullptr, key, nonce, encrypt ? 1 : 0) == 1 &&
              EVP_CipherUpdate(context, nullptr, &length, header, kStationFrameHeader) == 1;
    // The expected tag must be in place before the final step, which does the comparison; when
    // encrypting, the tag exists only after that step.
    if (ok && !encrypt) {
        ok = EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kStationTagSize, tag) == 1;
    }
    // An empty message skips this, yet its header is still authenticated by the tag.
    if (ok && size != 0) {
        ok = EVP_CipherUpdate(context, out, &length, in, static_cast<int>(size)) == 1;
    }
    uint8_t rest[16];
    ok = ok && EVP_CipherFinal_ex(context, rest, &length) == 1;
    if (ok && encrypt) {
        ok = EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kStationTagSize, tag) == 1;
    }
    EVP_CIPHER_CTX_free(context);
    return ok;
}

}  // namespace

bool CStationSeal::bStart(const std::vector<uint8_t>& key, uint32_t ownStationId)
{
    Stop();
    if (key.size() != kStationKeySize) {
        return false;
    }
    std::memcpy(m_aKey, key.data(), kStationKeySize);
    m_uiOwn = ownStationId;
    m_bStarted = true;
    return true;
}

void CStationSeal::Stop()
{
    OPENSSL_cleanse(m_aKey, sizeof(m_aKey));
    m_bStarted = false;
    m_ullSent = 0;
    m_Received.clear();
    m_Drops = SStationDrops{};
}

bool CStationSeal::bSeal(const uint8_t* message, size_t size, std::vector<uint8_t>* frame)
{
    if (!m_bStarted || frame == nullptr || size > kStationMessageMax || (message == nullptr && size != 0)) {
        return false;
    }
    // Raised before use, so the first frame carries 1; a failed cipher still uses up its number,
    // and no nonce comes twice between start and stop.
    const uint64_t counter = ++m_ullSent;
    frame->assign(kStationFrameHeader + size + kStationTagSize, 0);
    CByteWriter header(frame->data(), kStationFrameHeader);
    // Leaves out the length field itself: a 10-byte message makes a frame of 16 + 10 + 16 = 42
    // bytes and a length of 38.
    header.bWriteU32(static_cast<uint32_t>(frame->size() - 4));
    header.bWriteU32(m_uiOwn);
    header.bWriteU64(counter);
    uint8_t nonce[kNonceSize];
    MakeNonce(m_uiOwn, counter, nonce);
    uint8_t* body = frame->data() + kStationFrameHeader;
    if (!bCipher(true, m_aKey, nonce, frame->data(), message, size, body, body + size)) {
        frame->clear();
        return false;
    }
    return true;
}

EStationOpen CStationSeal::eOpen(const uint8_t* frame, size_t size, StationMemberCheck isMember, void* context,
                                 uint32_t* sender, std::vector<uint8_t>* message)
{
    CByteReader reader(frame, size);
    uint32_t length = 0;
    uint32_t from = 0;
    uint64_t counter = 0;
    reader.bReadU32(&length);
    reader.bReadU32(&from);
    reader.bReadU64(&counter);
    if (reader.bOk() && length > kStationLengthMax) {
        return EStationOpen::TooLong;
    }
    if (!m_bStarted || !reader.bOk() || size < kStationFrameHeader + kStationTagSize || length != size - 4) {
        ++m_Drops.uiMalformed;
        return EStationOpen::Malformed;
    }
    // A frame bearing the own id is refused too, so a station does not take its own frames back as
    // a peer's.
    if (from == m_uiOwn || (isMember != nullptr && !isMember(context, from))) {
        ++m_Drops.uiForeign;
        return EStationOpen::Foreign;
    }
    const auto last = m_Received.find(from);
    // The first frame of a sender passes with any counter; after 5, another 5 or a 4 is dropped
    // and 8 is taken.
    if (last != m_Received.end() && counter <= last->second) {
        ++m_Drops.uiReplayed;
        return EStationOpen::Replayed;
    }
    const size_t plain = size - kStationFrameHeader - kStationTagSize;
    std::vector<uint8_t> opened(plain);
    uint8_t tag[kStationTagSize];
    std::memcpy(tag, frame + size - kStationTagSize, kStationTagSize);
    uint8_t nonce[kNonceSize];
    MakeNonce(from, counter, nonce);
    if (!bCipher(false, m_aKey, nonce, frame, frame + kStationFrameHeader, plain, opened.data(), tag)) {
        ++m_Drops.uiTampered;
        return EStationOpen::Tampered;
    }
    // Recorded only now, so that a frame failing its tag cannot push the counter up and shut out
    // the sender's genuine frames.
    m_Received[from] = counter;
    if (sender != nullptr) {
        *sender = from;
    }
    if (message != nullptr) {
        *message = std::move(opened);
    }
    return EStationOpen::Opened;
}

void CStationFrameCutter::Feed(const uint8_t* data, size_t size)
{
    if (!m_bFailed && data != nullptr) {
        m_Held.insert(m_Held.end(), data, data + size);
    }
}

CStationFrameCutter::EResult CStationFrameCutter::eNext(std::vector<uint8_t>* frame)
{
    if (m_bFailed) {
        return TOO_LONG;
    }
    CByteReader reader(m_Held.data(), m_Held.size());
    uint32_t length = 0;
    if (!reader.bReadU32(&length)) {
        return NEED_MORE;
    }
    // Checked before waiting for the body, so an oversized length does not make the buffer grow.
    // The stream has no later point to resume from, hence the lasting failure.
    if (length > kStationLengthMax) {
        m_bFailed = true;
        m_Held.clear();
        return TOO_LONG;
    }
    // At least four bytes are held here, so the subtraction cannot wrap. With 50 bytes held and a
    // length of 38, 42 are taken and 8 stay for the next frame.
    if (m_Held.size() - 4 < length) {
        return NEED_MORE;
    }
    frame->assign(m_Held.begin(), m_Held.begin() + 4 + length);
    m_Held.erase(m_Held.begin(), m_Held.begin() + 4 + length);
    return READY;
}

}  // namespace plat::nex
