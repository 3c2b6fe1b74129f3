#include "platform/storage/WriteAheadLog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/ByteOrder.h"

namespace vialmix {

namespace {

constexpr size_t kHeaderBytes = 32;
constexpr size_t kSummedHeaderBytes = 24;
constexpr size_t kFrameHeaderBytes = 24;
constexpr size_t kSummedFrameHeaderBytes = 8;
constexpr size_t kFrameSumAt = 16;
constexpr size_t kFrameSaltsAt = 8;
/// Its lowest bit tells that the sums run over big-endian words.
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
constexpr std::array<std::uint32_t, 8> kPageSizes = {512,  1024,  2048,  4096,
                                                     8192, 16384, 32768, 65536};

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    bool operator==(const Checksum&) const = default;
};

/// How the frames of one generation of the log are laid out and summed. The header tells, when
/// it checks out.
struct Shape {
    std::uint32_t pageBytes = 0;
    bool bigEndianWords = false;
    /// Each frame of the generation carries them at `kFrameSaltsAt`.
    std::array<std::uint32_t, 2> salts = {};
};

Checksum storedSum(std::string_view bytes, size_t at) {
    return {bigEndianAt(bytes, at), bigEndianAt(bytes, at + 4)};
}

Checksum sum(std::string_view bytes, bool bigEndianWords, Checksum running, size_t from,
             size_t size) {
    const auto wordAt = [&](size_t at) {
        return bigEndianWords ? bigEndianAt(bytes, at) : littleEndianAt(bytes, at);
    };
    for (size_t at = from; at + 8 <= from + size; at += 8) {
        running.first += wordAt(at) + running.second;
        running.second += wordAt(at + 4) + running.first;
    }
    return running;
}

/// The shape that the header gives, when it checks out.
std::optional<Shape> soundHeader(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) {
        return std::nullopt;
    }
    const std::uint32_t magic = bigEndianAt(bytes, 0);
    const Shape shape{.pageBytes = bigEndianAt(bytes, 8),
                      .bigEndianWords = (magic & 1) != 0,
                      .salts = {bigEndianAt(bytes, 16), bigEndianAt(bytes, 20)}};
    const bool sound = (magic | 1) == (kMagic | 1) && bigEndianAt(bytes, 4) == kVersion &&
                       std::ranges::find(kPageSizes, shape.pageBytes) != kPageSizes.end() &&
                       sum(bytes, shape.bigEndianWords, {}, 0, kSummedHeaderBytes) ==
                           storedSum(bytes, kSummedHeaderBytes);
    return sound ? std::optional(shape) : std::nullopt;
}

class Log {
public:
    Log(std::string_view bytes, Shape shape) : bytes_(bytes), shape_(shape) {}

    /// Where the frames that the library reads end: at the first frame that does not check out.
    size_t endOfSoundFrames() const {
        Checksum running = storedSum(bytes_, kSummedHeaderBytes);
        size_t frame = kHeaderBytes;
        for (; fits(frame) && isSound(frame, running); frame += frameBytes()) {
            running = storedSum(bytes_, frame + kFrameSumAt);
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
        if (!fits(bad)) {
            return false;
        }
        const int itsOwn = isCommit(bad) ? 1 : 0;
        const Checksum itsSum = storedSum(bytes_, bad + kFrameSumAt);
        return itsOwn + commitsFrom(bad + frameBytes(), itsSum, 2 - itsOwn) == 2;
    }

    /// Whether the header, which does not check out, did once: the frames after it still run on
    /// from the sum that it stores, through a commit. The library writes and syncs a header
    /// before any frame of its generation, so a header that a kill or a cut left unfinished
    /// has none after it; the frames of an earlier generation run on from another sum.
    bool lostItsHeader() const {
        return commitsFrom(kHeaderBytes, storedSum(bytes_, kSummedHeaderBytes), 1) == 1;
    }

private:
    size_t frameBytes() const { return kFrameHeaderBytes + shape_.pageBytes; }
    bool fits(size_t frame) const { return frame + frameBytes() <= bytes_.size(); }

    /// The commits, up to `enough`, among the frames from `frame` on whose sums run on from
    /// `running`.
    int commitsFrom(size_t frame, Checksum running, int enough) const {
        int commits = 0;
        for (; commits < enough && fits(frame) && isSound(frame, running); frame += frameBytes()) {
            running = storedSum(bytes_, frame + kFrameSumAt);
            commits += isCommit(frame) ? 1 : 0;
        }
        return commits;
    }

    /// Whether the frame is of this generation and its sum runs on from `running`, the sum
    /// before it.
    bool isSound(size_t frame, Checksum running) const {
        if (bigEndianAt(bytes_, frame) == 0 || !isOfThisGeneration(frame)) {
            return false;
        }
        running = sum(bytes_, shape_.bigEndianWords, running, frame, kSummedFrameHeaderBytes);
        running = sum(bytes_, shape_.bigEndianWords, running, frame + kFrameHeaderBytes,
                      shape_.pageBytes);
        return running == storedSum(bytes_, frame + kFrameSumAt);
    }

    /// The last frame of a transaction tells the database's size after it.
    bool isCommit(size_t frame) const { return bigEndianAt(bytes_, frame + 4) != 0; }

    /// A frame of an earlier generation carries other salts.
    bool isOfThisGeneration(size_t frame) const {
        return bigEndianAt(bytes_, frame + kFrameSaltsAt) == shape_.salts[0] &&
               bigEndianAt(bytes_, frame + kFrameSaltsAt + 4) == shape_.salts[1];
    }

    std::string_view bytes_;
    Shape shape_;
};

/// A header that does not check out says nothing of the frames after it: they may have any
/// page size and order of words, and carry their own generation's salts.
bool lostItsHeader(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes + kFrameHeaderBytes) {
        return false;
    }
    const size_t salts = kHeaderBytes + kFrameSaltsAt;
    for (const std::uint32_t pageBytes : kPageSizes) {
        for (const bool bigEndianWords : {false, true}) {
            const Shape shape{pageBytes,
                              bigEndianWords,
                              {bigEndianAt(bytes, salts), bigEndianAt(bytes, salts + 4)}};
            if (Log(bytes, shape).lostItsHeader()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool writeAheadLogIsDamaged(std::string_view bytes) {
    const std::optional<Shape> shape = soundHeader(bytes);
    if (!shape) {
        // The library takes such a log for an empty one.
        return lostItsHeader(bytes);
    }
    const Log log(bytes, *shape);
    return log.lostACommitFrom(log.endOfSoundFrames());
}

} // namespace vialmix
