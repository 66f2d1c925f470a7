#pragma once
// The show director: runs one comedy live on the show panel. Each time the panel is shown it
// prepares the show (lowers the music, builds the rows of seats for the theatre's grade, decides
// how many guests of which group come and where they sit, plans how long each act lasts, counts
// the acts and lets the guide welcome the player); then its frame step walks the show's timeline
// act by act, hands a hit record to the audience at every punchline, and closes the show.
//
// The director's global values (program, the seating tables, the hit record channel, the shout
// level, the reset and leaving flags) are in g().manzaicon (state/show_globals.h); the fields
// below are per instance and kept between shows: the panel is hidden at the end, not destroyed.
//
// The implementation is in two files: manzaicon.cpp holds the preparation (on_enable, seatbuild,
// timemath, removelist) and the hit record; manzaicon_timeline.cpp holds the table of the show's
// steps with what each does, the frame step that runs it, the routines, the entrance, the
// applause, the shout and skip buttons and the fast-forward.

#include "engine/audio.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "state/game_component.h"
#include "state/lineup_view.h"
#include "state/show_globals.h"

#include <string>

namespace game {

class manzaicon final : public game_component {
public:
    // The guide's words as a show is prepared and as it begins, and the announcer's two at its
    // close (the result's words are result_for's, live/timeline_rules.h).
    static constexpr const char* welcome_message =
        "さあ今日も多くのお客さんに\nいっぱい笑ってもらえるといいですね！\n\nちなみに芸人たちの声が大きいほど\nより面白"
        "くな"
        "るはずですよ！";
    static constexpr const char* starting_message = "お、始まるみたいです……！";
    static constexpr const char* first_announcement = "以上をもちまして\n本日の公演を終了とさせて頂きます。 ";
    static constexpr const char* second_announcement =
        "ご来場の皆様\n本日はお越し頂き\n誠にありがとうございました。\n\nまたのご来場をお待ちしております。 ";

    // In declared order. Set in the scene unless marked per instance; the globals of the table
    // (program, guestrandom, seatnum, glvnum, mathtime, guestdata, shoutint, parareset, liveend)
    // live in g().manzaicon at the places noted.
    engine::object_ref chara1;          // the funny man on stage, named "chara1"
    engine::object_ref chara2;          // the straight man on stage, named "chara2"
    engine::image* m_light = nullptr;   // the stage lighting overlay; disabled = house lights up
    std::string lighton;                // overlay picture while a duo performs
    std::string lightoff;               // overlay picture between acts
    engine::object_ref seat;            // the seating area; rows go under its second child
    engine::object_template seatpre;    // first row template: a block of five seats
    engine::object_ref seatp;           // per instance: the row created last from seatpre
    engine::object_template seatpre2;   // second row template: a block of five seats
    engine::object_ref seatp2;          // per instance: the row created last from seatpre2
    // program: global
    float count = 0;        // per instance: the step timer, seconds
    int count_frames = 0;   // per instance: whole frames of the step timer
    // guestrandom, seatnum, glvnum: global
    bool netaon = false;               // per instance: a routine is being played
    engine::slider* times = nullptr;   // the time bar of the current act
    engine::slider* stas = nullptr;    // the shout energy bar (maximum 100)
    float timecount = 0;               // per instance: remaining planned time of the act
    float stacount = 0;                // per instance: shout energy of the act
    float time1 = 0;                   // per instance: planned length of acts 1 to 5
    float time2 = 0;
    float time3 = 0;
    float time4 = 0;
    float time5 = 0;
    engine::text* namet = nullptr;   // the act caption
    int netacount = 0;               // per instance: acts in the line-up
    // mathtime, guestdata, shoutint: global
    int netan = 0;   // per instance: routine position 0-2 played or evaluated
    int den = 0;     // per instance: act index 0-4 played or evaluated
    // parareset: global
    int mathno = 0;                   // per instance: progress of the fast-forward, 0-15
    engine::object_ref skipbutton;    // the skip button
    engine::object_template anapre;   // the announcer's bubble template
    // liveend: global
    engine::object_ref apartcom;            // the hub, shown again when the show ends
    engine::audio_mixer* mixer = nullptr;   // the game's mixer, parameter "bgm"
    float volume = 0;                       // per instance: music volume read at preparation, dB
    float downf = 0;                        // per instance: music volume while being lowered, dB
    // Per instance, for the result's board: the popularity the last result added (0 before it).
    int popularity_gained = 0;

    // The preparation (manzaicon.cpp).
    void seatbuild(int line);
    float timemath(int jun) const;
    engine::sequence removelist();

    // The month's line-up, read safely (state/lineup_view.h).
    lineup_view lineup() const;
    // The hit record of routine position `position` of act index `act`, with the current shout
    // level (hit_record in live/timeline_rules.h).
    toguest hitrecord(int act, int position) const;

    // The timeline (manzaicon_timeline.cpp; its steps are listed in live/show_timeline.h).
    // The routine of running number `no`, 1-15; it moves the show to its step's next when it ends.
    engine::sequence neta(int no);
    // Act `num`'s entrance (1-5): the caption, and the performers shown with their figures.
    void iri(int num);
    engine::sequence ukedelay();
    engine::sequence guestmath();
    // Bound to the show panel's buttons.
    void shoutb();
    void skipb();

    // What each step of the timeline does, named (manzaicon_timeline.cpp).
    struct steps;

    // The rows of seats are the children of the seating area's second child.
    static constexpr std::size_t seat_rows = 1;

protected:
    void check_partners() const override;
    void on_enable() override;   // the preparation
    void update() override;      // the frame step: runs the row of the current step
};

}
