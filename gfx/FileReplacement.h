#pragma once

#include <cstdio>
#include <string>

// A new file written beside `path` and then renamed over it, so that `path`
// holds either its old contents or the whole new file, never a part of it,
// and a link at `path` is itself replaced, never written through. The new
// file is made in the same folder under a name of its own, and only if no
// file of that name exists (so it never opens anything another put there),
// with the mode any newly made file gets (0666 less the umask).
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    // Closes and removes the new file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The new file's stream, to write it through; null when it could not
    // be made (a missing or unwritable folder, a `path` that names no file).
    FILE* stream() const { return stream_; }

    // Writes the new file out to the disk, closes it and renames it over
    // `path`. False when the stream had an error or any of these steps
    // fails (a full disk, say): the new file is then removed and `path`
    // left as it was.
    bool commit();

private:
    std::string path_;
    std::string temporary_;
    FILE* stream_ = nullptr;
};
