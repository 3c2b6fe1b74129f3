/*
 * Stores property values and gives each real change a stamp from one counter shared by all
 * materials, then asks for a redraw.
 */
#include "engine/render/Material.h"

#include <atomic>

#include "engine/scene/Engine.h"

namespace vialmix {
namespace {

std::atomic<std::uint64_t> changesMade{0};

} // namespace

Material& Material::setVector(std::string_view name, Vec4 value) {
    // Zero written to an unset property changes nothing, so neither stamp nor redraw follows.
    if (getVector(name) != value) {
        properties_.insert_or_assign(std::string(name), value);
        stamp_ = changesMade.fetch_add(1, std::memory_order_relaxed) + 1;
        engine().requestRedraw();
    }
    return *this;
}

Vec4 Material::getVector(std::string_view name) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? Vec4(0) : found->second;
}

} // namespace vialmix
