#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "platform/Notice.h"

namespace vialmix {

class Text;

/// Shows, one after the other and in any scene, what the player must be told about files: a save
/// that failed, a damaged store, a level that cannot be read.
class NoticeBoard : public Behaviour {
public:
    static void build(Node& parent);

private:
    void onUpdate(float dt) override;
    Routine showAll();

    Node* plate_ = nullptr;
    Node* warning_ = nullptr;
    Text* text_ = nullptr;
    Text* detail_ = nullptr;
    std::deque<Notice> waiting_;
};

} // namespace vialmix
