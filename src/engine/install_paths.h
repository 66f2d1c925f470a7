#pragma once
// Where the running game finds its read-only data (the privacy page and whatever else ships
// beside the binary). Nothing here is a path fixed at build time: an installed game looks at a
// folder relative to its own executable (bin/ -> share/komorebi/ under any prefix, so a package
// or a copied prefix works wherever it lands), and a build tree carries a copy of the data in
// data/ beside its binaries, for scripts/play, the tests and the benchmarks.

#include <filesystem>

namespace engine {

// The running executable, from /proc/self/exe; empty when the system does not say.
std::filesystem::path executable_path();

// The data folder of the program at `executable`: `executable`'s folder joined with
// `installed_relative` when that folder exists, else the build tree's data/ beside the
// executable when that exists, else the installed place anyway (so that a message naming a
// missing file names where it was expected). Empty only when `executable` is empty.
std::filesystem::path find_data_dir(const std::filesystem::path& executable,
    const std::filesystem::path& installed_relative);

}
