// The title screen's pieces that a script cannot see frame by frame: the privacy dialog's
// shrinking close and the file address of the privacy page.

#include "engine/button.h"
#include "shell/title_texts.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using shell_test::game_fixture;

namespace {

engine::game_object* dialog(game_fixture& f)
{
    return f.scene().root().find_path("title/privacy");
}

}

TEST(ShellTitle, ThePrivacyDialogShrinksByATenthAFrameAndGoesInTheNinth)
{
    for (std::string closer : { "no", "yes" }) {
        game_fixture f;
        f.settle();
        f.tap("privacyb");
        ASSERT_NE(dialog(f), nullptr);
        auto* window = dialog(f)->find_child("window");
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->scale.x, 1);

        f.tap(closer);   // the frame of the tap is the first of the close
        const float expected[] = { 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f };
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            ASSERT_NE(dialog(f), nullptr) << closer << " frame " << i + 1;
            EXPECT_NEAR(window->scale.x, expected[i], 1e-5) << closer << " frame " << i + 1;
            EXPECT_NEAR(window->scale.y, expected[i], 1e-5) << closer << " frame " << i + 1;
            if (i + 1 < std::size(expected))
                f.frames(1);
        }
        f.frames(1);
        EXPECT_EQ(dialog(f), nullptr) << closer << ": removed in the ninth frame";
        if (closer == "no")
            EXPECT_TRUE(f.services.opened.empty());
        else
            EXPECT_EQ(f.services.opened, std::vector<std::string> { game::privacy_page_address() });
    }
}

TEST(ShellTitle, ThePrivacyPageIsTheShippedFileAsAFileAddress)
{
    auto address = game::privacy_page_address();
    ASSERT_EQ(address.rfind("file:///", 0), 0u) << address;
    // Found beside the test binary (the build tree's copy), never in the source tree.
    EXPECT_TRUE(std::filesystem::exists(game::privacy_page_path())) << game::privacy_page_path();
    EXPECT_EQ(address, game::file_address(game::privacy_page_path().string()));
    EXPECT_EQ(game::file_address("/a b/こ%.html"), "file:///a%20b/%E3%81%93%25.html");
}
