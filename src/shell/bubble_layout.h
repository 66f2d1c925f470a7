#pragma once
// How a speech bubble takes its text and its place on the screen. It sits on a bubble's template
// beside the bubble's textcon; when the bubble first runs it
//   1. sizes the bubble to its text: the author's line breaks come first (the font may come down
//      a few sizes so that no line the author wrote has to wrap), and only a line still too long
//      for the widest bubble wraps; the frame then holds the text with its border and tail, its
//      bottom edge (where the tail points from) staying where it was;
//   2. when the bubble has a speaker, sets it just over his head with its tail on him, inside the
//      part of the screen it belongs to (its room: the canvas, the stage, or the speaker's own
//      half of the stage) and clear of the other bubbles open around it;
//   3. when it is a newer guide window, hides the older ones beneath it for good.
// Then, on each frame, a passing bubble (a walker's idle mutter) stays out of sight while it
// would cover another bubble that is not passing, or while its speaker is mostly out of view.
// Only the picture changes: the bubble's text, its times and its sound are textcon's, and a
// bubble out of sight still opens, speaks and closes on time.

#include "engine/geometry.h"
#include "engine/scene.h"
#include "state/game_component.h"

#include <vector>

namespace game {

// The part of the screen a bubble stays within.
enum class bubble_room {
    canvas,          // the whole canvas
    region,          // the region object's rectangle
    speakers_half,   // the half of the region object's rectangle on the speaker's side of its middle
};

class bubble_layout final : public game_component {
public:
    // ---- the template's shape ------------------------------------------------------------
    // The text's box: never wider than `widest` nor taller than `tallest` (the template's own
    // text box when 0), and at least `narrowest` wide. The border around it is the template's.
    float widest = 0;
    float tallest = 0;
    float narrowest = 0;
    // The font may shrink down to this so that no authored line wraps (0: it keeps its size).
    float smallest_font = 0;
    // The frame keeps its width and its height never falls below the template's (the guide
    // window, which only grows up when a message needs more lines).
    bool fixed_width = false;

    // ---- its place --------------------------------------------------------------------------
    // The speaker: the bubble's parent (a figure speaking his own line), or an object the
    // template names (a walker whose line hangs from a fixed anchor). None: the bubble stays
    // where its template puts it, only kept inside its room.
    bool parent_speaks = false;
    engine::object_ref speaker;
    // Where the bubble leans from the speaker's head: -1 far to his left, 0 centred, 1 far to his
    // right (on the canvas, whatever way he faces).
    float lean = 0;
    float above_head = 6;   // from the top of the speaker's head to the tail's tip
    // A comedian is drawn at this width to height, standing on the foot of his box: his head is
    // then below the box's top when the box is taller (0: the box's top is his head).
    float figure_aspect = 0;
    bubble_room room = bubble_room::canvas;
    engine::object_ref region;   // for room::region and room::speakers_half
    // The bubbles to keep apart from: every bubble under this object (none: the speaker's
    // parent, or the bubble's parent's parent).
    engine::object_ref group;
    // How fast the speaker carries the bubble sideways while it is open, in units a second
    // (negative: to the left): it is kept on the canvas for its whole way.
    float speaker_speed = 0;

    // ---- its manners ------------------------------------------------------------------------
    // An idle mutter: it yields the screen to every bubble that is not passing.
    bool passing = false;
    // A guide window: opening, it hides the older windows of its name under the same parent.
    bool covers_earlier = false;

    // Whether the bubble is being drawn (not yielded, not covered).
    bool drawn() const { return m_drawn; }

    // The size of the text box and the font the text was given.
    engine::vec2 text_size() const { return m_text_size; }
    float font() const { return m_font; }

    // Steps 1 to 3 above, for its textcon's text, once: open_bubble asks as soon as the text is
    // set, so that the bubble is never drawn elsewhere; a bubble made otherwise does it when it
    // first runs.
    void lay_out();
    // Step 1 alone, for any text: the bubble's frame and text box sized for it (tests lay out
    // every text of the game as its template would).
    void fit(std::string_view text);

protected:
    void check_partners() const override;
    void start() override;
    void update() override;

private:
    engine::game_object& frame_object() const;
    engine::game_object* speaking() const;
    engine::rect room_rect(const engine::game_object* who) const;
    std::vector<engine::rect> others_open(bool passing_too) const;
    void place();
    void set_drawn(bool drawn);

    // The template's geometry as built, taken at the first fit: the text's box inside the frame
    // gives the border around it.
    engine::vec2 m_design_frame;
    engine::vec2 m_design_text;
    engine::vec2 m_design_text_at;
    float m_design_font = 0;

    bool m_laid_out = false;
    bool m_drawn = true;
    bool m_covered = false;
    engine::vec2 m_text_size;
    float m_font = 0;
    std::vector<float> m_text_alphas;
};

// The open-size rectangle of a bubble on the canvas: its frame as it is once popped open, without
// its own opening animation's scale.
engine::rect bubble_open_rect(const engine::scene& scene, const engine::game_object& bubble);

}
