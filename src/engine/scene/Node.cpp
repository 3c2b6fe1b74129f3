/*
 * Keeps the tree of nodes: who owns whom, and who is shown. A change of structure goes through
 * `childrenChanged`, which tells the behaviours of the parent, and a change of visibility through
 * `refreshShown`, which first settles the `shown_` flags of the subtree and then lets the
 * behaviours catch up. Behaviours may alter the tree from inside these steps, so the loops that
 * call them go by index or over a separate list. `destroy` only queues a node with the engine, so
 * references to it last until the end of the frame.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace vialmix {

namespace {

// Searches depth first, so a match deep under the first child wins over the second child itself;
// `node` is not tested.
template <class Test>
Node* findBelow(const Node& node, const Test& test) {
    for (const auto& child : node.children()) {
        if (test(*child)) {
            return child.get();
        }
        if (Node* found = findBelow(*child, test)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), shown_(!parent || parent->shown_) {}

Node::~Node() = default;

Node& Node::add(std::string name) {
    Node& child = *children_.emplace_back(new Node(std::move(name), this));
    childrenChanged();
    return child;
}

Node& Node::spawn(std::string name, const Template& build) {
    Node& child = add(std::move(name)).setActive(false);
    build(child);
    return child.setActive(true);
}

void Node::destroy() {
    if (!doomed_) {
        doomed_ = true;
        engine().doomed_.emplace_back(this);
    }
}

void Node::destroyChildren() {
    for (const auto& child : children_) {
        child->destroy();
    }
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

// The caller owns the result, and dropping it destroys the subtree. Needs a parent, so it cannot
// be called on the root.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->childrenChanged();
    return self;
}

void Node::setParent(Node& parent) {
    // Read while the old parent still counts.
    const Vec2 place = worldPosition();
    std::unique_ptr<Node> self = detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    // Marks the cached transform stale; without this `setWorldPosition` would see the old place,
    // take it as reached and return.
    refreshRect();
    setWorldPosition(place);
    parent.childrenChanged();
    refreshShown();
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(place - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    const auto first = parent_->children_.begin();
    const auto from = first + siblingIndex();
    const auto to = first + std::clamp(index, 0, parent_->childCount() - 1);
    if (from == to) {
        return;
    }
    // With children A B C D, moving B to 3 gives A C D B; moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent_->childrenChanged();
}

void Node::moveToFront() {
    setSiblingIndex(parent_->childCount() - 1);
}

Node* Node::find(std::string_view name) const {
    return findBelow(*this, [name](const Node& node) { return node.name_ == name; });
}

Node* Node::findByTag(std::string_view tag) const {
    return findBelow(*this, [tag](const Node& node) { return node.tag_ == tag; });
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->visit(visitor);
    }
}

Node& Node::setActive(bool active) {
    if (active != active_) {
        active_ = active;
        if (parent_) {
            parent_->childrenChanged();
        }
        refreshShown();
    }
    return *this;
}

void Node::refreshShown() {
    // All flags change before any step runs, so that a step sees the whole subtree in its new state
    // and may itself switch nodes on and off.
    std::vector<Behaviour*> affected;
    propagateShown(affected);
    for (Behaviour* behaviour : affected) {
        behaviour->catchUp();
    }
}

void Node::propagateShown(std::vector<Behaviour*>& affected) {
    const bool shown = active_ && (!parent_ || parent_->shown_);
    // An inactive child stays hidden when its parent appears, so the walk ends there and its
    // subtree is left alone.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    engine().noteTreeChange();
    for (const auto& behaviour : behaviours_) {
        affected.push_back(behaviour.get());
        if (!shown) {
            // The routines of the whole subtree have thus stopped before the first `onDisable`
            // runs.
            behaviour->stopAllRoutines();
        }
    }
    for (const auto& child : children_) {
        child->propagateShown(affected);
    }
}

void Node::adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& adopted = *behaviours_.emplace_back(std::move(behaviour));
    // `catchUp` may wake the behaviour at once, and its `onWake` may use `node()`.
    adopted.node_ = this;
    if (shown_) {
        engine().noteTreeChange();
    }
    adopted.catchUp();
}

void Node::childrenChanged() {
    if (shown_) {
        engine().noteTreeChange();
    }
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->onChildrenChanged();
    }
}

void setActiveIfPresent(Node* node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

} // namespace vialmix
