#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "desktop/file_descriptor.h"
#include "platform/store.h"

namespace velmora::desktop {

/// The store as one JSON file, with the copy before it kept alongside. Wherever a flush is cut short, one of
/// the two is whole. A copy that cannot be read is set aside, never deleted; that and a failed flush go to
/// standard error, as does a store that closes with its last write failed.
class FileStore final : public platform::Store {
public:
    static constexpr const char* fileName = "Velmora_001.json";
    static constexpr const char* previousFileName = "Velmora_001.previous.json";

    struct Options {
        /// Writes on a thread of the store's own, so that a flush does not wait for the disk. One write is
        /// under way at a time; a flush asked for meanwhile waits, and a later one takes its place.
        bool writeAside = false;
        /// Runs on the writing thread within each write, once the new file is durable and before it takes
        /// the old one's place: a benchmark makes the disk slow with it, a test holds a write under way.
        std::function<void()> whileWriting;
    };

    /// Throws `std::runtime_error` if the folder cannot be made, or another copy of the game is using it.
    explicit FileStore(const std::filesystem::path& dataDir);
    FileStore(const std::filesystem::path& dataDir, Options options);
    /// Waits for what was flushed to be written, and tells if the last write failed.
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    std::optional<std::string> read(std::string_view name) const override;
    void write(std::string_view name, std::string json) override;
    void flush() override;
    void settle() override;
    void reportFlushes() override;
    std::optional<std::string> readPrevious(std::string_view name) const override;
    void setAsideWhatWasRead(std::string_view why) override;
    void setAsideThePreviousCopy(std::string_view why) override;

private:
    enum class Copy { None, Current, Previous };
    using Entries = std::map<std::string, std::string, std::less<>>;
    struct Writer;

    /// Nothing if the copy is absent, or cannot be read, when it is set aside.
    std::optional<Entries> load(Copy copy);
    /// The previous copy, where the current one could not be had.
    void fallBack();
    void setAside(const std::filesystem::path& file, std::string_view problem);
    void replaceFile(const std::string& content) const;
    /// What went wrong, if anything did.
    std::optional<std::string> tryToReplaceFile(const std::string& content) const;
    void report(const std::optional<std::string>& failure);
    void waitForWrites();
    void writeWhatWaits();
    std::string serialise() const;
    std::filesystem::path pathOf(Copy copy) const;

    std::filesystem::path folder_;
    FileDescriptor lockedFolder_;
    Options options_;
    Entries entries_;
    Copy loadedFrom_ = Copy::None;
    /// The copy before the one read, while no flush has replaced it.
    std::optional<Entries> previous_;
    bool unsaved_ = false;
    /// A file set aside could not be moved, so writing would overwrite it.
    std::atomic<bool> blocked_ = false;
    /// What went wrong with the last write, if it failed.
    std::optional<std::string> lastFailure_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace velmora::desktop
