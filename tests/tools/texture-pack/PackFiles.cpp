/*
 * Turns the scene's texture list into the file list the tests run over, and forms each file's path
 * and test name.
 */
#include "PackFiles.h"

#include "SceneTextureList.h"

const std::vector<PackFile>& packFiles()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<PackFile> files = [] {
        std::vector<PackFile> list;
        for (const SceneTexture& texture : sceneTextureList)
            list.push_back({texture.file, texture.layout});
        return list;
    }();
    return files;
}

std::string packPath(const char* name)
{
    return std::string(TEXTURE_PACK_DIR) + "/" + name;
}

std::string testNameOf(const char* name)
{
    std::string result = name;
    for (char& c : result)
        if (c == '.')
            c = '_';
    return result;
}
