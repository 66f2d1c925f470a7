#pragma once
// The title screen's longer texts, kept here beside the opening's script so that the game's
// words read in one place: the credits, and the privacy dialog's notice with the address of
// the page it offers to open. Each build has its own: the desktop names what it links and keeps
// the save in a file on the computer; the browser names what the site carries, and keeps the save
// in the browser's storage on the device.

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

extern const std::string desktop_credits_text;
extern const std::string web_credits_text;
extern const std::string_view desktop_privacy_text;
extern const std::string_view web_privacy_text;
// This build's.
extern const std::string& credits_text;
extern const std::string_view privacy_text;

// The page of the licences of what the game is made with, opened from the credits: the site's
// licenses.html on the web; none on the desktop (its package carries them as files).
std::string licences_page_address();

// The privacy page opened from the title: the page shipped with the game (in the data folder
// beside the running executable), as a path and as a file address.
std::filesystem::path privacy_page_path();
std::string privacy_page_address();
// A local path as a file:// address, with everything outside the unreserved characters and "/"
// percent-encoded.
std::string file_address(const std::string& path);

}
