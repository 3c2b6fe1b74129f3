#pragma once

#include <array>

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// What a `Tween` names: delay, loops and callbacks around one pass, which a subclass plays.
class TweenState : public Object {
public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        Curve curve; ///< Replaces the ease unless it is empty.
        double delay = 0;
        int loops = 1;
        Loop loop = Loop::Restart;
        bool unscaled = false;
    };
    Settings settings;

    Callback<>& callback(Tween::Event event) { return callbacks_[static_cast<std::size_t>(event)]; }

    /// Seconds from the start to the end, delay included; infinite for an endless loop.
    double length() const;
    double remaining() const { return length() - elapsed_; }
    bool isFinished() const { return finished_; }
    bool isKilled() const { return killed_; }

    void advanceBy(double seconds) { advanceTo(elapsed_ + seconds); }
    void advanceTo(double time);
    /// Shows an earlier moment without any callback, for a sequence that plays backwards.
    void showAt(double time);
    /// Lets it play again, from the start values of its first run.
    void rewind();
    void complete();
    void kill();

    /// A step of a sequence stays when it has finished, since the sequence may loop.
    void markAsStep() { isStep_ = true; }
    /// True when nothing that it moves or calls is left.
    virtual bool isOrphaned() const = 0;
    virtual void killTweensOf(ObjectId target) = 0;

protected:
    bool hasLiveCallback() const;

    virtual double passLength() const = 0;
    /// Moves on to `time` within the pass.
    virtual void playPass(double time) = 0;
    virtual void showPass(double time) = 0;
    virtual void rewindPass() {}
    virtual void onKilled() {}

private:
    bool isBackwards(int pass) const { return settings.loop == Loop::Yoyo && pass % 2 == 1; }
    int passAt(double time) const;
    void play(double time);
    void playCurrentPass(double time);

    std::array<Callback<>, 4> callbacks_;
    double elapsed_ = 0;
    int pass_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool isStep_ = false;
    bool playing_ = false;
    bool completeAfterPlaying_ = false;
};

} // namespace vialmix
