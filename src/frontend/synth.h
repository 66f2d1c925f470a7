#pragma once
// The game's sound synthesiser. The game ships no audio files: at start-up every music track and
// effect is rendered here from code, in pure C++, into 16-bit interleaved stereo PCM. Rendering is
// deterministic (the same name, length and rate give the same bytes; noise comes from an LCG seeded
// by the clip's name) and fast enough to run on every start.
//
// The clips, with the lengths the scene declares for them:
//   music (looped, one at a time)   bgm_op 32 s, bgm_apart 48 s, bgm_manzaichoice 32 s, bgm_zero 4 s
//   effects (played once on top)    se_click 0.08 s, se_laugh 2.5 s, se_laughsmall 1.2 s,
//                                   se_money 0.6 s, se_nextmonth 1.2 s, se_talk1 0.15 s,
//                                   se_talk2 0.3 s, se_talk3 0.5 s, se_tukkomi 0.25 s, se_uke 3.0 s,
//                                   se_yayauke 2.0 s
// A track is written as a fixed number of bars whose tempo is stretched to the length asked for,
// and notes that ring past the end are wrapped onto the beginning, so a track loops without a seam
// at any length (at the declared length the tempi are 120, 80 and 150 beats a minute). Crowd
// effects and talk blips spread over the length asked for; the short effects keep their own timing
// and are faded out at the end. Music sits around -19 dBFS RMS and the effects 3 to 7 dB above it,
// so that at equal sliders they are heard over it; no sample goes above -1 dBFS. bgm_zero is
// silence. Nothing is kept between calls, so clips may be rendered on several threads at once.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace frontend {

// One rendered clip. Frames are interleaved: samples[2 * i] left, samples[2 * i + 1] right.
struct pcm_clip {
    int sample_rate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;

    // Length in seconds (0 for an empty clip).
    double seconds() const;
};

// Smallest and largest sample rate and longest length synthesize() accepts.
inline constexpr int synth_min_rate = 8000;
inline constexpr int synth_max_rate = 192000;
inline constexpr double synth_max_seconds = 120.0;

// Renders the clip `name` (one of the fifteen above, spelt exactly) at exactly `duration_s`
// seconds: round(duration_s * sample_rate) frames. A length of 0 gives a clip with no samples.
// nullopt for an unknown name, a length that is negative, not finite or above synth_max_seconds,
// or a rate outside [synth_min_rate, synth_max_rate].
std::optional<pcm_clip> synthesize(std::string_view name, double duration_s, int sample_rate = 44100);

}
