#include "FileReplacement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// How many taken names to step over before giving up: only files left by
// runs that were killed while writing take them.
constexpr int attempts = 100;

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    if (name.empty())
        return;
    // Hidden, and named after the file and this process, so that what a
    // killed run leaves says what it was.
    const std::string stem = folder + "." + name + "." + std::to_string(getpid()) + ".";
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::string candidate = stem + std::to_string(attempt);
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        stream_ = fdopen(fd, "wb");
        if (!stream_) {
            close(fd);
            unlink(candidate.c_str());
            return;
        }
        temporary_ = candidate;
        return;
    }
}

FileReplacement::~FileReplacement()
{
    if (stream_)
        fclose(stream_);
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

bool FileReplacement::commit()
{
    if (!stream_)
        return false;
    // Write errors of a buffered stream, or of the file system's own
    // write-back, show only at the flush, the sync or the close.
    const bool written = fflush(stream_) == 0 && !ferror(stream_) && fsync(fileno(stream_)) == 0;
    const bool closed = fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed || rename(temporary_.c_str(), path_.c_str()) != 0)
        return false;  // the destructor removes the new file
    temporary_.clear();
    return true;
}
