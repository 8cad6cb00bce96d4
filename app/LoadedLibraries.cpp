#include "LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

int collectName(dl_phdr_info* info, size_t, void* names)
{
    // The program itself and the vDSO have no name to open.
    if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/')
        static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
    return 0;
}

}  // namespace

void pinLoadedLibraries()
{
    // Named first and opened after: dl_iterate_phdr holds the loader's lock.
    std::vector<std::string> names;
    dl_iterate_phdr(collectName, &names);
    for (const std::string& name : names) {
        // RTLD_NOLOAD opens only what is loaded already; RTLD_NODELETE keeps
        // it mapped through every dlclose. The handle is never closed.
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
