#pragma once
// A fresh temporary folder for one test, named after the test and the process, removed at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace harness {

struct scratch_folder {
    scratch_folder()
        : dir(std::filesystem::temp_directory_path()
            / ("komorebi-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
                + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~scratch_folder() { std::filesystem::remove_all(dir); }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    std::filesystem::path dir;
};

}
