#pragma once

#include <string>

// A fresh, empty directory under the working directory that is also the
// working directory while the object lives, so tests can use plain relative
// paths ("arrow.png", "cursors/arrow.png") without colliding with the cases
// that CTest runs beside them. Removed with its contents afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Empty when the directory could not be made or entered.
    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};

bool fileExists(const std::string& path);

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::string& path);

bool writeFile(const std::string& path, const std::string& contents);
