#include "desktop/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json.h"

namespace velmora::desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* temporaryFileName = "Velmora_001.tmp";

[[noreturn]] void throwSystemError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

int openFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the data folder " + folder.string());
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void writeDurably(const fs::path& path, std::string_view content) {
    const FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen()) throwSystemError(path.string());
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) throwSystemError(path.string());
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.get()) != 0) throwSystemError(path.string());
}

std::string contentOf(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool isPresent(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

FileStore::FileStore(const fs::path& dataDir) : folder_(dataDir), lockedFolder_(openFolder(dataDir)) {
    if (!lockedFolder_.isOpen()) throwSystemError("cannot open the data folder " + folder_.string());
    // The system drops the lock with the process, so a crash leaves none behind.
    if (::flock(lockedFolder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is already running on " + folder_.string());
    }
    if (!load(folder_ / fileName) && load(folder_ / previousFileName)) {
        fmt::print(stderr, "velmora: continuing from the previous copy of the save\n");
        unsaved_ = true;
    }
}

std::optional<std::string> FileStore::read(std::string_view name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

void FileStore::write(std::string_view name, std::string json) {
    if (read(name) == json) return;
    // Tried at the depth it will have in the file: one bad entry must not cost the others.
    if (json.empty() || !platform::parseUntrusted(R"({"":)" + json + "}").is_object()) {
        fmt::print(stderr, "velmora: the entry {} is not JSON and was not stored\n", name);
        return;
    }
    entries_.insert_or_assign(std::string(name), std::move(json));
    unsaved_ = true;
}

void FileStore::flush() {
    if (!unsaved_) return;
    try {
        replaceFile();
        unsaved_ = false;
        failureReported_ = false;
    } catch (const std::runtime_error& error) {
        // The club saves every few seconds: a full disk is told once, until a save succeeds again.
        if (!failureReported_) fmt::print(stderr, "velmora: cannot save the game: {}\n", error.what());
        failureReported_ = true;
    }
}

bool FileStore::load(const fs::path& file) {
    if (!isPresent(file)) return false;
    const json content = platform::parseUntrusted(contentOf(file));
    if (!content.is_object()) {
        setAside(file);
        return false;
    }
    for (const auto& [name, value] : content.items()) entries_.emplace(name, value.dump());
    return true;
}

void FileStore::setAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) blocked_ = true;
    fmt::print(stderr, "velmora: {} cannot be read; {}\n", file.string(),
               error ? "nor can it be moved: " + error.message() : "it is kept as " + aside.string());
}

void FileStore::replaceFile() const {
    if (blocked_) throw std::runtime_error("an unreadable save is in the way");
    const fs::path current = folder_ / fileName;
    const fs::path temporary = folder_ / temporaryFileName;
    writeDurably(temporary, serialise());
    if (isPresent(current)) {
        // A second name leaves the current file in place throughout; not every file system has them.
        const fs::path previous = folder_ / previousFileName;
        std::error_code error;
        fs::remove(previous, error);
        fs::create_hard_link(current, previous, error);
        if (error) fs::rename(current, previous);
    }
    fs::rename(temporary, current);
    if (::fsync(lockedFolder_.get()) != 0 && errno != EINVAL) throwSystemError(folder_.string());
}

std::string FileStore::serialise() const {
    std::string members;
    for (const auto& [name, value] : entries_) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", json(name).dump(), value);
    }
    return "{" + members + "}\n";
}

}  // namespace velmora::desktop
