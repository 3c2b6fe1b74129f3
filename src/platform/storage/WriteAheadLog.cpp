#include "platform/storage/WriteAheadLog.h"

#include <cstdint>

#include "platform/ByteOrder.h"

namespace vialmix {

namespace {

constexpr size_t kHeaderBytes = 32;
constexpr size_t kSummedHeaderBytes = 24;
constexpr size_t kFrameHeaderBytes = 24;
constexpr size_t kSummedFrameHeaderBytes = 8;
constexpr size_t kFrameSumAt = 16;
/// Its lowest bit tells that the sums run over big-endian words.
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    bool operator==(const Checksum&) const = default;
};

class Log {
public:
    explicit Log(std::string_view bytes) : bytes_(bytes) {}

    bool hasSoundHeader() const {
        if (bytes_.size() < kHeaderBytes || (word(0) | 1) != (kMagic | 1) || word(4) != kVersion) {
            return false;
        }
        const std::uint32_t page = pageBytes();
        const bool pageFits =
            page >= kSmallestPage && page <= kLargestPage && (page & (page - 1)) == 0;
        return pageFits && sum({}, 0, kSummedHeaderBytes) == storedSum(kSummedHeaderBytes);
    }

    /// Where the frames that the library reads end: at the first frame that does not check out.
    size_t endOfSoundFrames() const {
        Checksum running = storedSum(kSummedHeaderBytes);
        size_t frame = kHeaderBytes;
        for (; fits(frame, frameBytes()) && isSound(frame, running); frame += frameBytes()) {
            running = storedSum(frame + kFrameSumAt);
        }
        return frame;
    }

    /// Whether the frame at `bad` was sound once, and lost what it held after it was written:
    /// the sums of the frames after it still run on from its own, through a commit beyond the
    /// end of its transaction. What a kill or a cut leaves never does. The leftovers of a
    /// transaction that a kill cut short, which a later one wrote over in part, carry this
    /// generation's salts but run on from a frame that is gone, and hold no commit. A commit
    /// that a power cut left with a frame torn before it is its own transaction's, which was
    /// never reported as written; the library drops it, and so may we.
    bool lostACommitFrom(size_t bad) const {
        if (!fits(bad, frameBytes())) {
            return false;
        }
        int commits = isCommit(bad) ? 1 : 0;
        Checksum running = storedSum(bad + kFrameSumAt);
        for (size_t frame = bad + frameBytes();
             fits(frame, frameBytes()) && isSound(frame, running); frame += frameBytes()) {
            running = storedSum(frame + kFrameSumAt);
            if (isCommit(frame) && ++commits == 2) {
                return true;
            }
        }
        return false;
    }

private:
    std::uint32_t word(size_t at) const { return bigEndianAt(bytes_, at); }
    std::uint32_t pageBytes() const { return word(8); }
    size_t frameBytes() const { return kFrameHeaderBytes + pageBytes(); }
    bool fits(size_t at, size_t size) const { return at + size <= bytes_.size(); }

    /// Whether the frame is of this generation and its sum runs on from `running`, the sum
    /// before it.
    bool isSound(size_t frame, Checksum running) const {
        if (word(frame) == 0 || !isOfThisGeneration(frame)) {
            return false;
        }
        running = sum(running, frame, kSummedFrameHeaderBytes);
        running = sum(running, frame + kFrameHeaderBytes, pageBytes());
        return running == storedSum(frame + kFrameSumAt);
    }

    /// The last frame of a transaction tells the database's size after it.
    bool isCommit(size_t frame) const { return word(frame + 4) != 0; }

    /// A frame of an earlier generation carries other salts.
    bool isOfThisGeneration(size_t frame) const {
        return word(frame + 8) == word(16) && word(frame + 12) == word(20);
    }

    Checksum storedSum(size_t at) const { return {word(at), word(at + 4)}; }

    Checksum sum(Checksum running, size_t from, size_t size) const {
        const bool bigEndianWords = (word(0) & 1) != 0;
        const auto wordAt = [&](size_t at) {
            return bigEndianWords ? bigEndianAt(bytes_, at) : littleEndianAt(bytes_, at);
        };
        for (size_t at = from; at + 8 <= from + size; at += 8) {
            running.first += wordAt(at) + running.second;
            running.second += wordAt(at + 4) + running.first;
        }
        return running;
    }

    std::string_view bytes_;
};

} // namespace

bool writeAheadLogIsDamaged(std::string_view bytes) {
    if (bytes.empty()) {
        return false;
    }
    const Log log(bytes);
    return !log.hasSoundHeader() || log.lostACommitFrom(log.endOfSoundFrames());
}

} // namespace vialmix
