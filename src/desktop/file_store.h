#pragma once

#include <filesystem>
#include <map>

#include "desktop/file_descriptor.h"
#include "platform/store.h"

namespace velmora::desktop {

/// The store as one JSON file, with the copy before it kept alongside. Wherever a flush is cut short, one of
/// the two is whole. A file that cannot be read is set aside; that and a failed flush go to standard error.
class FileStore final : public platform::Store {
public:
    static constexpr const char* fileName = "Velmora_001.json";
    static constexpr const char* previousFileName = "Velmora_001.previous.json";

    /// Throws `std::runtime_error` if the folder cannot be made, or another copy of the game is using it.
    explicit FileStore(const std::filesystem::path& dataDir);

    std::optional<std::string> read(std::string_view name) const override;
    void write(std::string_view name, std::string json) override;
    void flush() override;

private:
    bool load(const std::filesystem::path& file);
    void setAside(const std::filesystem::path& file);
    void replaceFile() const;
    std::string serialise() const;

    std::filesystem::path folder_;
    FileDescriptor lockedFolder_;
    std::map<std::string, std::string, std::less<>> entries_;
    bool unsaved_ = false;
    /// An unreadable file could not be moved, so flushing would overwrite it.
    bool blocked_ = false;
    bool failureReported_ = false;
};

}  // namespace velmora::desktop
