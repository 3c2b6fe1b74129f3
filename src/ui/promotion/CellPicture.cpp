#include "ui/promotion/CellPicture.h"

#include "engine/scene/Node.h"
#include "engine/scene/OffFrame.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"

namespace vialmix {

void CellPicture::onEnable() {
    // Until the picture is read: an image without one would be a white square.
    showPicture(Sprite());
    startRoutine(read());
}

void CellPicture::onDisable() {
    showPicture(Sprite());
}

Routine CellPicture::read() {
    pushCache::Template read;
    auto load = [file = file_] { return file.read(); };
    co_await offFrame(std::move(load), read);
    if (!read.picture) {
        // It was read when it was loaded; something else has changed it since.
        logError("『PushManager』Cannot read " + file_.path + " again: " + read.whyNot);
    }
    showPicture(std::move(read.picture));
}

void CellPicture::showPicture(Sprite picture) {
    Image& image = *node().get<Image>();
    image.setAlpha(picture ? 1 : 0).setSprite(std::move(picture));
}

} // namespace vialmix
