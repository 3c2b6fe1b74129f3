#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/FrameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class Scheduler;
class TweenRunner;

/// The canvas of a 9:16 window. A taller window adds height; a wider one is letterboxed.
inline constexpr Vec2 kCanvasSize{1080, 1920};

/// The scene tree and the steps of a frame. There is one at a time, reached through `engine()`.
class Engine {
public:
    Engine();
    ~Engine();

    /// Runs one frame of `seconds` real time. `deliverInput` runs first, once the time is set.
    void frame(double seconds, const std::function<void()>& deliverInput = {});

    // The tree.

    /// The whole canvas. Its children are `lasting()` and `scene()`.
    Node& root() const { return *root_; }
    /// Parent of the nodes that outlive a scene.
    Node& lasting() const { return *lasting_; }
    Node& scene() const { return *scene_; }
    void keepAcrossScenes(Node& node) const { node.setParent(*lasting_); }
    Vec2 canvasSize() const { return root_->size(); }
    void setCanvasSize(Vec2 size) { root_->setSize(size); }
    /// The width of the window in canvas units; a window wider than 9:16 shows more than the
    /// canvas.
    float windowWidth() const { return windowWidth_; }
    void setWindowWidth(float width) { windowWidth_ = width; }

    // Scenes. A scene is built inactive and then activated, at the end of a frame.

    void defineScene(int number, std::string name, Template build);
    void loadScene(int number);
    /// As `loadScene`, but the running scene stays until `allowSceneActivation`.
    void loadSceneHeld(int number);
    void allowSceneActivation() { activationHeld_ = false; }
    /// -1 before the first scene.
    int sceneNumber() const { return sceneNumber_; }

    // Time.

    const FrameTime& time() const { return time_; }
    float timeScale() const { return timeScale_; }
    /// A new scene starts at 1.
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// While `cover` lives and is not replaced by none, game time stands still whatever the time
    /// scale, and no other behaviour sees a key. For what stands in front of the whole game.
    void suspendFor(const Behaviour* cover) { cover_ = cover; }

    // Keys and the application's state.

    /// Call while input is delivered; the key reads as down for the rest of the frame.
    void pressKey(std::string key) { keys_.push_back(std::move(key)); }
    bool keyDown(std::string_view key, const Behaviour* reader = nullptr) const;
    Signal<bool> focusChanged;
    /// Raised once before the application ends, while the scene still stands.
    Signal<> quitting;

    // Drawing.

    void requestRedraw() { needsRedraw_ = true; }
    /// Whether anything visible changed since the last call.
    bool takeRedrawRequest() { return std::exchange(needsRedraw_, false); }
    /// Grows whenever what is shown, or its order, may have changed.
    std::uint64_t treeRevision() const { return treeRevision_; }
    void noteTreeChange();
    /// Asks that the pictures and glyphs of `node`, and of what it would show below it, be made
    /// ready in the frames ahead, whether it is shown yet or not. For what is about to open.
    void prepareToShow(const Node& node);
    /// What was asked for since the last call.
    std::vector<Handle<const Node>> takeNodesToPrepare() { return std::exchange(toPrepare_, {}); }

    Scheduler& scheduler() const { return *scheduler_; }
    TweenRunner& tweens() const { return *tweens_; }
    int nodeCount() const;
    int routineCount() const;
    int tweenCount() const;

private:
    friend class Behaviour;
    friend class Node;

    struct Scene {
        std::string name;
        Template build;
    };

    void advanceTime(double seconds);
    void enlist(Behaviour& behaviour);
    void runStarts();
    void runUpdates();
    void runLayouts();
    void destroyDoomed();
    void destroyNow(Node& node);
    void switchScene();

    FrameTime time_;
    float timeScale_ = 1;
    Handle<const Behaviour> cover_;
    std::vector<std::string> keys_;
    bool needsRedraw_ = true;
    std::uint64_t treeRevision_ = 1;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<Handle<Behaviour>> starting_;
    std::vector<Handle<Behaviour>> updating_;
    std::vector<Handle<Behaviour>> layouts_;
    std::vector<Handle<Node>> doomed_;
    std::vector<Handle<const Node>> toPrepare_;

    std::unique_ptr<Node> root_;
    float windowWidth_ = kCanvasSize.x;
    Node* lasting_ = nullptr;
    Node* scene_ = nullptr;
    std::map<int, Scene> scenes_;
    int sceneNumber_ = -1;
    std::optional<int> nextScene_;
    bool activationHeld_ = false;
};

Engine& engine();

} // namespace vialmix
