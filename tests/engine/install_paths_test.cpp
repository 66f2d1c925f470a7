#include "engine/install_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A prefix laid out as cmake --install lays it out, and a build tree, in a fresh folder.
struct InstalledLayout : ::testing::Test {
    fs::path root;

    void SetUp() override
    {
        root = fs::temp_directory_path() / ("komorebi-paths-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "build/data");
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(InstalledLayout, TheDataIsFoundRelativeToTheExecutableWhereverItLies)
{
    const fs::path relative = "../share/komorebi";
    // A prefix without its data yet: the installed place is still the answer (messages name it).
    EXPECT_EQ(engine::find_data_dir(root / "prefix/bin/komorebi", relative), root / "prefix/share/komorebi");
    fs::create_directories(root / "prefix/share/komorebi");
    EXPECT_EQ(engine::find_data_dir(root / "prefix/bin/komorebi", relative), root / "prefix/share/komorebi");
    // The same prefix moved elsewhere still finds its own data.
    fs::rename(root / "prefix", root / "moved");
    EXPECT_EQ(engine::find_data_dir(root / "moved/bin/komorebi", relative), root / "moved/share/komorebi");
    // A build tree: the copy beside the binaries.
    EXPECT_EQ(engine::find_data_dir(root / "build/komorebi", relative), root / "build/data");
    EXPECT_EQ(engine::find_data_dir({}, relative), fs::path());
}

TEST(InstallPaths, TheExecutableIsThisTestBinary)
{
    auto exe = engine::executable_path();
    ASSERT_TRUE(exe.is_absolute()) << exe;
    EXPECT_TRUE(fs::exists(exe));
    EXPECT_NE(exe.filename().string().find("tests"), std::string::npos) << exe;
}

}
