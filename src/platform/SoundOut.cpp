/*
 * Maps sound names to files and passes playback calls to a mixer that a background task opens.
 * Until mixer() can take over the finished result, which it does without waiting, those calls do
 * nothing, though play still hands out voices and reports unknown names. Headless, the task is not
 * started and play records the sounds.
 */
#include "platform/SoundOut.h"

#include <filesystem>
#include <future>
#include <utility>

#include "platform/Log.h"
#include "platform/Mixer.h"

namespace vialmix {

namespace {

/// Bounds the record of a long headless run that never asks for it.
constexpr size_t kMaxRecorded = 1000;

} // namespace

struct SoundOut::Opening {
    std::future<std::unique_ptr<Mixer>> result;
};

SoundOut::SoundOut(const std::string& folder, bool headless) : headless_(headless) {
    // A folder that cannot be opened leaves the map empty, so each play then reports a missing
    // sound.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const auto& path = entry.path();
        if (path.extension() == ".wav" || path.extension() == ".ogg") {
            files_[path.stem()] = path;
        }
    }
}

// Waits for an opening that still runs, as the future of std::async blocks when destroyed.
SoundOut::~SoundOut() = default;

void SoundOut::warmUp() {
    // `opening_` stays set after the mixer has come, so a second call starts nothing. The task
    // gets its own copy of `files_`.
    if (!headless_ && !opening_) {
        opening_ = std::make_unique<Opening>();
        opening_->result = std::async(std::launch::async, Mixer::open, files_);
    }
}

Voice SoundOut::play(std::string_view name, float volume, bool loop) {
    if (!files_.contains(name)) {
        reportFault("missing sound: " + std::string(name));
        return Voice::None;
    }
    // Counts from 1, since 0 is Voice::None.
    const Voice voice{++voices_};
    if (Mixer* out = mixer()) {
        out->play(voice, name, volume, loop);
    }
    if (headless_ && volume > 0) {
        // When full, the record drops its oldest sound.
        if (played_.size() == kMaxRecorded) {
            played_.erase(played_.begin());
        }
        played_.push_back({std::string(name), volume});
    }
    return voice;
}

void SoundOut::stop(Voice voice) {
    if (Mixer* out = mixer()) {
        out->stop(voice);
    }
}

void SoundOut::setPaused(Voice voice, bool paused) {
    if (Mixer* out = mixer()) {
        out->setPaused(voice, paused);
    }
}

void SoundOut::setVolume(Voice voice, float volume) {
    if (Mixer* out = mixer()) {
        out->setVolume(voice, volume);
    }
}

float SoundOut::length(std::string_view name) {
    const Mixer* out = mixer();
    return out ? out->length(name) : 0;
}

std::vector<SoundOut::Played> SoundOut::takePlayed() {
    return std::exchange(played_, {});
}

Mixer* SoundOut::mixer() {
    // `get` empties the future, so `valid` lets the result be taken just once.
    if (opening_ && opening_->result.valid() &&
        opening_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        mixer_ = opening_->result.get();
    }
    return mixer_.get();
}

} // namespace vialmix
