// Profile files on disk: read whole without blocking, and changed one read-modify-write at a
// time across processes, replaced atomically.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform::profile_file {

// Larger files are refused rather than read into memory.
constexpr std::size_t kMaxSize = 64u << 20;

// A temporary file left by a writer that died is removed once it is this old.
constexpr int kStaleSeconds = 60;

enum class ReadResult { kOk, kMissing, kError };

// The whole file into out. Only a regular file is read: the open does not block, so a FIFO or a
// device under the profile's name is an error, never a hang.
ReadResult Read(const std::string& path, std::string& out);

// The temporary file name a writer of process pid uses for the file base (a name without a
// directory), with its counter.
std::string TemporaryName(std::string_view base, pid_t pid, unsigned counter);

// One read-modify-write of a profile, holding an exclusive lock on the file (flock) from before
// it is read until after the new content replaced it, so writers in other processes wait their
// turn instead of overwriting each other's changes. A missing file is created empty to carry the
// lock, and removed again when nothing is saved.
class Update {
  public:
    // path: the profile; createDirectory: its directory is made when missing.
    Update(const std::string& path, bool createDirectory);
    ~Update();
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

    // Locked and read.
    bool Ok() const { return fd_ >= 0; }
    // The file existed before the update (else its content is empty).
    bool Existed() const { return !created_; }
    const std::string& Content() const { return content_; }

    // Writes data to a temporary file beside the profile and renames it over the profile, so a
    // failure leaves the old file intact. Stale temporary files of the profile are removed.
    bool Save(std::string_view data);

  private:
    std::string target_;  // the file itself, links followed
    std::string content_;
    int fd_ = -1;  // the locked file
    bool created_ = false;
    bool saved_ = false;
};

}  // namespace platform::profile_file
