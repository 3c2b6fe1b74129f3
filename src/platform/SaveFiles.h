#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vialmix {

class Notices;
struct WriteBatch;

/// One JSON file for each record, "<name>.es3", that holds the record under its name. A save
/// reaches the disk after the frame's commit, and a load sees it at once.
class SaveFiles {
public:
    /// Of what one frame changed, the wallet is written last.
    enum class Kind { Goods, Wallet };

    /// Far more than any record that the game writes: the daily record, the one that grows, takes
    /// about 3.5 MB after a century of daily play.
    static constexpr size_t kLargestRecord = 16 * 1024 * 1024;

    /// Reads every record of the folder. Throws std::runtime_error, having changed nothing, when
    /// one of them is there but cannot be read.
    SaveFiles(std::string folder, Notices& notices);

    static constexpr std::string_view kExtension = ".es3";

    static std::string fileName(const std::string& name) { return name + std::string(kExtension); }

    /// Hands the record to `read`; false when there is none. A file that is not a record (no
    /// regular file, larger than `kLargestRecord`, not JSON) or that makes `read` throw is moved
    /// aside with a notice and counts as none.
    bool load(const std::string& name, const std::function<void(const nlohmann::json&)>& read);
    void save(const std::string& name, const nlohmann::json& record, Kind kind = Kind::Goods);
    void remove(const std::string& name);

    /// Runs as each commit begins: the owner of the records saves what the frame changed.
    std::function<void()> beforeCommit;

    /// The files that changed since the last call.
    WriteBatch takeChanges();

private:
    struct File {
        std::optional<std::string> content;
        /// Why the file found at the launch is no record, whatever it holds.
        std::string fault;
        Kind kind = Kind::Goods;
        bool changed = false;
        /// Damaged, and still in place: it must not be written over.
        bool stuck = false;
    };

    std::string pathOf(const std::string& name) const { return folder_ + '/' + fileName(name); }
    void readAll();
    File& fileOf(const std::string& name);
    void setAside(const std::string& name, File& file);

    std::string folder_;
    Notices& notices_;
    std::map<std::string, File> files_;
};

SaveFiles& saveFiles();

} // namespace vialmix
