#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace velmora::server {

/// The last saved game of each profile, for any number of threads. A failure throws `std::runtime_error`,
/// whose text never holds a profile id.
class RecordDatabase {
public:
    explicit RecordDatabase(const std::filesystem::path& dataDir);

    void file(std::string_view profileId, std::string_view record);
    std::optional<std::string> find(std::string_view profileId);

private:
    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace velmora::server
