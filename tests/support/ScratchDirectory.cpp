/*
 * Moves the process into a new temporary directory and back out again, with small helpers for the
 * files in it. The working directory belongs to the whole process, so nested objects have to end
 * in reverse order.
 */
#include "ScratchDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory()
{
    std::error_code error;
    previous_ = fs::current_path(error).string();
    // No "." in the name: the cursor writer cuts array names at the first one.
    char name[] = "scratch-XXXXXX";
    // mkdtemp overwrites the X characters in name, which then holds the real directory name.
    if (previous_.empty() || !mkdtemp(name))
        return;
    const std::string made = (fs::path(previous_) / name).string();
    fs::current_path(made, error);
    if (!error)
        path_ = made;
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // Leaves first, so that the process does not stand in a directory that is being deleted.
    fs::current_path(previous_, ignored);
    if (!path_.empty())
        fs::remove_all(path_, ignored);
}

bool fileExists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary);
    out << contents;
    // Flushing brings out write errors that buffering would otherwise hide until the destructor.
    return static_cast<bool>(out.flush());
}
