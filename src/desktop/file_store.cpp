/*
 * Keeps named JSON entries in memory and saves them together as one file, with the file before it
 * as a second copy. `write` changes memory and `flush` hands the whole content on, either to a
 * writing thread or straight to disk. Failures come back as outcomes that the frame's thread picks
 * up at the next flush or `settle`, and they cause another try. On loading, a damaged file is
 * renamed rather than overwritten, and the previous copy takes its place.
 */
#include "desktop/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/json.h"

namespace velmora::desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* temporaryFileName = "Velmora_001.tmp";

// Reads `errno`, so it has to follow the failed call directly.
[[noreturn]] void throwSystemError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

int openFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the data folder " + folder.string());
    // A failure to open is passed on as a negative descriptor, which the constructor checks.
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void writeDurably(const fs::path& path, std::string_view content) {
    const FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen()) throwSystemError(path.string());
    // `write` may take just part of the content, or be interrupted before it takes any; the loop
    // goes on with the rest.
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) throwSystemError(path.string());
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // The content must be on disk before the file is renamed, or a power cut could leave the new
    // name on an incomplete save.
    if (::fsync(file.get()) != 0) throwSystemError(path.string());
}

std::string contentOf(const fs::path& path) {
    std::ostringstream content;
    // A file that cannot be opened gives an empty text, which `load` then treats as damaged.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool isPresent(const fs::path& path) {
    std::error_code error;
    // Looks at the link itself, so a link that leads nowhere still counts as present.
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

/// What the frame's thread and the writing thread share.
struct FileStore::Writer {
    // Guards the fields below except `thread`; hold it to read or change them.
    std::mutex mutex;
    std::condition_variable changed;
    /// The newest content flushed and not yet under way.
    std::optional<std::string> waiting;
    // Set while a write runs without the lock. By then `waiting` is already empty, so that alone
    // does not mean all is written.
    bool writing = false;
    bool stopping = false;
    /// For each write that ended, in order: what went wrong, or nothing.
    std::vector<std::optional<std::string>> outcomes;
    std::thread thread;
};

FileStore::FileStore(const fs::path& dataDir) : FileStore(dataDir, Options{}) {}

FileStore::FileStore(const fs::path& dataDir, Options options)
    : folder_(dataDir), lockedFolder_(openFolder(dataDir)), options_(std::move(options)) {
    // Checked and locked before anything is loaded, since loading may already rename files.
    if (!lockedFolder_.isOpen()) throwSystemError("cannot open the data folder " + folder_.string());
    // The system drops the lock with the process, so a crash leaves none behind.
    if (::flock(lockedFolder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is already running on " + folder_.string());
    }
    if (auto current = load(Copy::Current)) {
        entries_ = std::move(*current);
        loadedFrom_ = Copy::Current;
        // Read now, as the first flush replaces it: one that cannot be read is set aside here.
        previous_ = load(Copy::Previous);
    } else {
        fallBack();
    }
    if (options_.writeAside) {
        // Comes last because the thread uses this object, and `writer_` must be set before the
        // thread reads it.
        writer_ = std::make_unique<Writer>();
        writer_->thread = std::thread([this] { writeWhatWaits(); });
    }
}

// Content already flushed is still written, but entries changed since the last flush are not
// flushed here. Outcomes are collected after the join, when no more can follow.
FileStore::~FileStore() {
    if (writer_) {
        {
            const std::scoped_lock lock(writer_->mutex);
            writer_->stopping = true;
        }
        writer_->changed.notify_all();
        writer_->thread.join();
        reportFlushes();
    }
    if (lastFailure_)
        fmt::print(stderr, "velmora: the game closes without its last save: {}\n", *lastFailure_);
}

std::optional<std::string> FileStore::read(std::string_view name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

void FileStore::write(std::string_view name, std::string json) {
    // An unchanged entry does not mark the store as unsaved, so the next flush can skip the disk.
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
    // A write that has failed since the last flush is made again, whether or not an entry changed.
    reportFlushes();
    if (!unsaved_) return;
    unsaved_ = false;
    // This flush turns the current file into the previous one, so what was read from the old copy
    // no longer matches the disk.
    previous_.reset();
    std::string content = serialise();
    if (!writer_) return report(tryToReplaceFile(content));
    {
        const std::scoped_lock lock(writer_->mutex);
        // Replaces content still waiting: if two flushes come during one slow write, just the
        // later is written. Nothing is lost, as each content holds all entries.
        writer_->waiting = std::move(content);
    }
    writer_->changed.notify_all();
}

void FileStore::settle() {
    // Waiting first ensures that the outcome of the latest flush is known before deciding on a
    // second try. If that fails too, `lastFailure_` stays set.
    waitForWrites();
    reportFlushes();
    if (!lastFailure_) return;
    // The game is about to leave the club or to close, and what failed is the newest state it has.
    flush();
    waitForWrites();
    reportFlushes();
}

void FileStore::waitForWrites() {
    if (!writer_) return;
    std::unique_lock lock(writer_->mutex);
    writer_->changed.wait(lock, [this] { return !writer_->waiting && !writer_->writing; });
}

void FileStore::reportFlushes() {
    if (!writer_) return;
    std::vector<std::optional<std::string>> outcomes;
    {
        const std::scoped_lock lock(writer_->mutex);
        // Taken out under the lock but reported after it, so printing does not hold up the writing
        // thread.
        outcomes.swap(writer_->outcomes);
    }
    // Reported in order, so the last write decides whether a failure remains.
    for (const auto& failure : outcomes) report(failure);
}

std::optional<std::string> FileStore::readPrevious(std::string_view name) const {
    if (!previous_) return std::nullopt;
    const auto entry = previous_->find(name);
    if (entry == previous_->end()) return std::nullopt;
    return entry->second;
}

void FileStore::setAsideWhatWasRead(std::string_view why) {
    // A bad current copy leads to the previous one, which then becomes what was read. If that is
    // bad too, a second call sets it aside and leaves the store empty; a third changes no file.
    const Copy copy = std::exchange(loadedFrom_, Copy::None);
    entries_.clear();
    previous_.reset();
    unsaved_ = false;
    if (copy == Copy::None) return;
    setAside(pathOf(copy), fmt::format("cannot be used: {}", why));
    if (copy == Copy::Current) fallBack();
}

void FileStore::setAsideThePreviousCopy(std::string_view why) {
    if (!std::exchange(previous_, std::nullopt)) return;
    setAside(pathOf(Copy::Previous), fmt::format("cannot be used: {}", why));
}

std::optional<FileStore::Entries> FileStore::load(Copy copy) {
    const fs::path file = pathOf(copy);
    // A missing file is normal on a first start and is not reported.
    if (!isPresent(file)) return std::nullopt;
    const json content = platform::parseUntrusted(contentOf(file));
    if (!content.is_object()) {
        setAside(file, "cannot be read");
        return std::nullopt;
    }
    Entries entries;
    for (const auto& [name, value] : content.items()) entries.emplace(name, value.dump());
    return entries;
}

void FileStore::fallBack() {
    auto previous = load(Copy::Previous);
    if (!previous) return;
    entries_ = std::move(*previous);
    loadedFrom_ = Copy::Previous;
    fmt::print(stderr, "velmora: continuing from the previous copy of the save\n");
    // There is no usable current file at this point, so the next flush must write one even if no
    // entry changes.
    unsaved_ = true;
}

void FileStore::setAside(const fs::path& file, std::string_view problem) {
    fs::path aside;
    // Earlier damaged files are kept: if `.damaged-1` exists, the new one becomes `.damaged-2`.
    for (int number = 1; aside.empty() || isPresent(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    // The bad file still has its name, and `replaceFile` refuses to write from now on rather than
    // destroy it.
    if (error) blocked_ = true;
    fmt::print(stderr, "velmora: {} {}; {}\n", file.string(), problem,
               error ? "nor can it be moved: " + error.message() : "it is kept as " + aside.string());
}

// Writes a temporary file, gives the current file its second name, then renames the temporary one
// over it. A crash between these steps leaves a complete save under one of the two names.
void FileStore::replaceFile(const std::string& content) const {
    if (blocked_) throw std::runtime_error("an unreadable save is in the way");
    const fs::path current = pathOf(Copy::Current);
    const fs::path temporary = folder_ / temporaryFileName;
    writeDurably(temporary, content);
    if (options_.whileWriting) options_.whileWriting();
    if (isPresent(current)) {
        // A second name leaves the current file in place throughout; not every file system has them.
        const fs::path previous = pathOf(Copy::Previous);
        std::error_code error;
        // A hard link cannot replace an existing name, so the old copy goes first.
        fs::remove(previous, error);
        fs::create_hard_link(current, previous, error);
        // Until the last rename, the save then exists just as the previous copy, where `fallBack`
        // finds it.
        if (error) fs::rename(current, previous);
    }
    fs::rename(temporary, current);
    // Makes the renames themselves durable. EINVAL is how a file system says that it cannot sync a
    // folder, so it does not count as a failed save.
    if (::fsync(lockedFolder_.get()) != 0 && errno != EINVAL) throwSystemError(folder_.string());
}

// Turns exceptions into text, because one that escaped the writing thread would end the program.
std::optional<std::string> FileStore::tryToReplaceFile(const std::string& content) const {
    try {
        replaceFile(content);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void FileStore::report(const std::optional<std::string>& failure) {
    if (!failure) {
        lastFailure_.reset();
        return;
    }
    // What failed is written again by the next flush, whether or not an entry changes meanwhile.
    unsaved_ = true;
    // The club saves every few seconds: a full disk is told once, until a save succeeds again.
    if (!lastFailure_) fmt::print(stderr, "velmora: cannot save the game: {}\n", *failure);
    lastFailure_ = failure;
}

void FileStore::writeWhatWaits() {
    Writer& writer = *writer_;
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.changed.wait(lock, [&writer] { return writer.waiting || writer.stopping; });
        // Whatever was flushed is written before the store closes.
        if (!writer.waiting) return;
        const std::string content = std::move(*writer.waiting);
        // Moving the text out leaves the optional filled, so it is emptied by hand; otherwise the
        // loop would write again.
        writer.waiting.reset();
        writer.writing = true;
        // The disk work runs unlocked, so a flush during a slow write does not stall the frame.
        lock.unlock();
        std::optional<std::string> failure = tryToReplaceFile(content);
        lock.lock();
        writer.writing = false;
        writer.outcomes.push_back(std::move(failure));
        writer.changed.notify_all();
    }
}

std::string FileStore::serialise() const {
    std::string members;
    for (const auto& [name, value] : entries_) {
        // Values are JSON text already and go in unchanged, while names still need quoting: a with
        // 1 and b with [] become {"a":1,"b":[]}.
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", json(name).dump(), value);
    }
    return "{" + members + "}\n";
}

fs::path FileStore::pathOf(Copy copy) const {
    // `Copy::None` would give the current file too, so callers rule it out first.
    return folder_ / (copy == Copy::Previous ? previousFileName : fileName);
}

}  // namespace velmora::desktop
