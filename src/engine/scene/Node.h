#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

/// Fills a fresh node with children and behaviours; see `Node::spawn`.
using Template = std::function<void(Node&)>;

/// A named rectangle in the scene tree. It owns its children and behaviours. Lengths are canvas
/// units, y up; angles are degrees, counter-clockwise. A new node is centred in its parent, size 0.
class Node final : public Object {
public:
    ~Node() override;

    // The tree. Later children are drawn over earlier ones.

    /// A new, active, last child.
    Node& add(std::string name);
    /// A child that is built while inactive and then activated, so that its behaviours are wired
    /// before they wake. Use this to add to a scene that is already running.
    Node& spawn(std::string name, const Template& build);
    /// Removes the node at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDoomed() const { return doomed_; }

    const std::string& name() const { return name_; }
    Node& setName(std::string name);
    const std::string& tag() const { return tag_; }
    Node& setTag(std::string tag);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Makes this the last child of `parent`, at the same place in the world.
    void setParent(Node& parent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront();
    /// The first descendant with that name or tag, hidden ones included.
    Node* find(std::string_view name) const;
    Node* findByTag(std::string_view tag) const;

    // Showing and hiding.

    /// The node's own switch.
    bool active() const { return active_; }
    /// True when the node and all above it are active.
    bool shown() const { return shown_; }
    /// Runs the wake, enable and disable steps of the subtree before it returns.
    Node& setActive(bool active);

    // Behaviours.

    /// On a shown node the behaviour wakes inside this call.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& attached = *behaviour;
        adopt(std::move(behaviour));
        return attached;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// On this node or the nearest above it.
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    /// On this node and all below it, hidden ones included, in tree order.
    template <class T>
    std::vector<T*> getAllInChildren() {
        std::vector<T*> found;
        visit([&found](Node& node) {
            if (T* match = node.get<T>()) {
                found.push_back(match);
            }
        });
        return found;
    }
    template <class T>
    T* getInChildren() {
        const std::vector<T*> found = getAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// Calls `visitor` for this node and all below it, in tree order.
    void visit(const std::function<void(Node&)>& visitor);

    // The rectangle. `position` leads from the anchors to the pivot; `size` adds to the span
    // between the anchors, so it is the whole size when they coincide.

    Vec2 position() const { return position_; }
    Node& setPosition(Vec2 position);
    Vec2 size() const { return size_; }
    Node& setSize(Vec2 size);
    Vec2 pivot() const { return pivot_; }
    /// The pivot keeps its place; the rectangle shifts around it.
    Node& setPivot(Vec2 pivot);
    Node& setAnchors(Vec2 min, Vec2 max);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Node& setAnchor(Vec2 anchor) { return setAnchors(anchor, anchor); }
    /// Covers the parent, less `margin` on every side.
    Node& stretch(Vec2 margin = {0, 0});

    Vec2 scale() const { return scale_; }
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale({scale, scale}); }
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees);
    /// The turn about the vertical axis, as of a card being flipped.
    float flip() const { return flip_; }
    Node& setFlip(float degrees);

    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect rect() const { return {-pivot_ * extent_, (1.0f - pivot_) * extent_}; }
    /// The pivot in the parent's space.
    Vec2 localPosition() const { return anchorPoint() + position_; }
    Node& setLocalPosition(Vec2 position) { return setPosition(position - anchorPoint()); }
    /// The pivot on the canvas, whose origin is its centre.
    Vec2 worldPosition() const { return worldTransform().origin; }
    Node& setWorldPosition(Vec2 position);
    float worldRotation() const;
    Node& setWorldRotation(float degrees);
    const Transform& worldTransform() const;
    /// From the node's own space to its parent's, as it would be at that scale.
    Transform localTransform(Vec2 scale) const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The upright box around the rectangle on the canvas.
    Rect worldBounds() const;
    bool containsWorldPoint(Vec2 point) const;

private:
    friend class Engine;
    Node(std::string name, Node* parent);

    void adopt(std::unique_ptr<Behaviour> behaviour);
    std::unique_ptr<Node> detach();
    void refreshShown();
    void propagateShown(std::vector<Behaviour*>& affected);
    void childrenChanged();

    Vec2 anchorPoint() const;
    void moved();
    void refreshRect(bool pivotChanged = false);
    void invalidateTransform();

    std::string name_;
    std::string tag_;
    Node* parent_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<std::unique_ptr<Node>> children_;

    Vec2 anchorMin_ = Anchor::Centre;
    Vec2 anchorMax_ = Anchor::Centre;
    Vec2 pivot_ = Anchor::Centre;
    Vec2 position_{0, 0};
    Vec2 size_{0, 0};
    Vec2 extent_{0, 0}; ///< The whole size, anchors included.
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float flip_ = 0;

    mutable Transform world_;
    mutable bool worldIsStale_ = true;
    bool active_ = true;
    bool shown_;
    bool doomed_ = false;
};

/// For a part that only some scenes have.
void setActiveIfPresent(Node* node, bool active);

} // namespace vialmix
