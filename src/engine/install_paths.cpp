/*
 * Locates the data folder by probing the disk; the error-code overloads make a failed probe count
 * as absent instead of throwing.
 */
#include "engine/install_paths.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path executable_path()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

fs::path find_data_dir(const fs::path& executable, const fs::path& installed_relative)
{
    if (executable.empty())
        return {};
    fs::path bin = executable.parent_path();
    // Folds ".." textually: "/usr/bin" with "../share/x" becomes "/usr/share/x".
    fs::path installed = (bin / installed_relative).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec))
        return installed;
    fs::path build_tree = bin / "data";
    if (fs::is_directory(build_tree, ec))
        return build_tree;
    return installed;
}

}
