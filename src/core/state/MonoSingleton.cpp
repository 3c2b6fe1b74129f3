/*
 * Derives a short class name from runtime type information, for log messages and for the names of
 * records.
 */
#include "core/state/MonoSingleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/Log.h"

namespace vialmix {

std::string className(const std::type_info& type) {
    // `__cxa_demangle` allocates with malloc, hence `free`. It yields null on failure, and then
    // the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void logSecondSingleton(const std::type_info& type) {
    logError(className(type) + "的实例在唤醒时已被赋值，请检查脚本的执行顺序");
}

} // namespace vialmix
