#pragma once
// Keeps the text widget beside it inside its object's box: whenever the text changes, its font
// is set as large as the size it was designed at allows while the text, by the text estimate
// (engine/text_layout.h), fits the box's width in at most `lines` lines (and, for more than one,
// its height); never below `smallest`. For a label whose words come from the game (a name, a caption of two names)
// and may be longer than the box was drawn for.

#include "engine/component.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class text;

class text_fit final : public component {
public:
    explicit text_fit(float smallest, std::size_t lines = 1);

    float smallest;
    std::size_t lines;

    // Fits the text now (the frame step does it whenever the text changed).
    void refit();

protected:
    void awake() override;
    void update() override;

private:
    text* m_text = nullptr;
    float m_designed = 0;
    std::uint64_t m_seen = 0;
};

}
