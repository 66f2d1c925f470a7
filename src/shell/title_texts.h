#pragma once
// The title screen's longer texts, kept here beside the opening's script so that the game's
// words read in one place: the credits, and the privacy dialog's notice with the address of
// the page it offers to open.

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

extern const std::string_view credits_text;
extern const std::string_view privacy_text;

// The privacy page opened from the title: the page shipped with the game (in the data folder
// beside the running executable), as a path and as a file address.
std::filesystem::path privacy_page_path();
std::string privacy_page_address();
// A local path as a file:// address, with everything outside the unreserved characters and "/"
// percent-encoded.
std::string file_address(const std::string& path);

}
