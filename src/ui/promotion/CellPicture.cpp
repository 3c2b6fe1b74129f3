#include "ui/promotion/CellPicture.h"

#include "engine/scene/Node.h"
#include "engine/scene/OffFrame.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"

namespace vialmix {

void CellPicture::onDisable() {
    node().get<Image>()->setSprite(Sprite());
}

Routine CellPicture::show() {
    pushCache::Template read;
    auto load = [file = file_] { return file.read(); };
    co_await offFrame(std::move(load), read);
    if (!read.picture) {
        // It was read when it was loaded; something else has changed it since.
        logError("『PushManager』Cannot read " + file_.path + " again: " + read.whyNot);
    }
    node().get<Image>()->setSprite(std::move(read.picture));
}

} // namespace vialmix
