#include "frontend/synth.h"

#include "shell/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using frontend::pcm_clip;
using frontend::synthesize;

enum class kind { music, silence, effect };

struct clip_case {
    std::string name;
    double seconds;
    kind type;
};

// Shown by name in failure messages (and never as raw bytes, which would differ between builds).
void PrintTo(const clip_case& c, std::ostream* os)
{
    *os << c.name << " (" << c.seconds << " s)";
}

// Every clip the game declares, at the length it declares for it: music is named "bgm_" (and
// "bgm_zero" is the silent track), effects "se_".
std::vector<clip_case> game_clips()
{
    std::vector<clip_case> out;
    for (const game::sound_clip& c : game::sound_clips()) {
        kind type = c.name == "bgm_zero" ? kind::silence : c.name.starts_with("bgm_") ? kind::music : kind::effect;
        out.push_back({ std::string(c.name), c.seconds, type });
    }
    return out;
}

const std::vector<clip_case> all_clips = game_clips();

std::vector<clip_case> effects()
{
    std::vector<clip_case> out;
    std::copy_if(all_clips.begin(), all_clips.end(), std::back_inserter(out),
        [](const clip_case& c) { return c.type == kind::effect; });
    return out;
}

std::string case_name(const testing::TestParamInfo<clip_case>& info)
{
    return info.param.name;
}

constexpr int minus_1_dbfs = 29204;   // 32768 * 10^(-1/20)

double dbfs(double level)
{
    return 20.0 * std::log10(std::max(level, 1e-12) / 32768.0);
}

double rms(const pcm_clip& clip)
{
    double sum = 0.0;
    for (std::int16_t s : clip.samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, clip.samples.size())));
}

int peak(const pcm_clip& clip)
{
    int p = 0;
    for (std::int16_t s : clip.samples)
        p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// Mean absolute step between neighbouring frames of one channel.
double mean_step(const pcm_clip& clip, int channel)
{
    std::size_t frames = clip.samples.size() / 2;
    double sum = 0.0;
    for (std::size_t i = 1; i < frames; ++i)
        sum += std::abs(clip.samples[2 * i + channel] - clip.samples[2 * (i - 1) + channel]);
    return sum / static_cast<double>(frames - 1);
}

// The clips are rendered once for the whole suite: under the sanitizers a render is slow.
const pcm_clip& rendered(const clip_case& c)
{
    static std::map<std::string, pcm_clip> cache;
    auto it = cache.find(c.name);
    if (it == cache.end()) {
        std::optional<pcm_clip> clip = synthesize(c.name, c.seconds);
        EXPECT_TRUE(clip.has_value()) << c.name;
        it = cache.emplace(c.name, clip.value_or(pcm_clip {})).first;
    }
    return it->second;
}

class SynthClip : public testing::TestWithParam<clip_case> { };

TEST_P(SynthClip, HasTheDeclaredLengthInStereo)
{
    const clip_case& c = GetParam();
    const pcm_clip& clip = rendered(c);
    EXPECT_EQ(clip.sample_rate, 44100);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.samples.size(), 2 * static_cast<std::size_t>(std::llround(c.seconds * 44100)));
    EXPECT_NEAR(clip.seconds(), c.seconds, 0.5 / 44100);
}

TEST_P(SynthClip, RendersTheSameBytesEveryTime)
{
    const clip_case& c = GetParam();
    std::optional<pcm_clip> again = synthesize(c.name, c.seconds);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->samples == rendered(c).samples);
}

TEST_P(SynthClip, IsAudibleWithoutClipping)
{
    const clip_case& c = GetParam();
    const pcm_clip& clip = rendered(c);
    if (c.type == kind::silence) {
        EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](std::int16_t s) { return s == 0; }));
        return;
    }
    EXPECT_LE(peak(clip), minus_1_dbfs) << "peak " << dbfs(peak(clip)) << " dBFS";
    double level = dbfs(rms(clip));
    if (c.type == kind::effect) {
        EXPECT_GT(level, -32.0);
        EXPECT_LT(level, -8.0);
        return;
    }
    // Music sits under the effects, around -19 dBFS, and is spread in stereo rather than the
    // same signal twice.
    EXPECT_GT(level, -22.0);
    EXPECT_LT(level, -16.0);
    bool differs = false;
    for (std::size_t i = 0; i + 1 < clip.samples.size() && !differs; i += 2)
        differs = clip.samples[i] != clip.samples[i + 1];
    EXPECT_TRUE(differs);
}

INSTANTIATE_TEST_SUITE_P(Synth, SynthClip, testing::ValuesIn(all_clips), case_name);

const clip_case& clip_named(const std::string& name)
{
    auto it = std::find_if(all_clips.begin(), all_clips.end(), [&](const clip_case& c) { return c.name == name; });
    EXPECT_NE(it, all_clips.end()) << name;
    return *it;
}

// At equal sliders the sounds that answer the player (a tap, the show's laughs and applause, the
// retort's slap) must be heard over the music, not under it.
TEST(SynthBalance, TheAnsweringEffectsStandAboveTheLoudestTrack)
{
    double loudest = -200.0;
    for (const char* track : { "bgm_op", "bgm_apart", "bgm_manzaichoice" })
        loudest = std::max(loudest, dbfs(rms(rendered(clip_named(track)))));
    for (const char* effect : { "se_click", "se_yayauke", "se_uke", "se_laugh", "se_laughsmall", "se_tukkomi" })
        EXPECT_GE(dbfs(rms(rendered(clip_named(effect)))), loudest + 2.0) << effect;
}

// Right channel of a clip high-passed at 4 kHz (two cookbook sections, fourth order).
std::vector<double> above_4khz(const pcm_clip& clip)
{
    const double w = 2.0 * 3.14159265358979 * 4000.0 / clip.sample_rate, c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * 0.7071), a0 = 1.0 + alpha;
    const double b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, b2 = b0, a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
    std::vector<double> x;
    for (std::size_t i = 1; i < clip.samples.size(); i += 2)
        x.push_back(clip.samples[i]);
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    return x;
}

// The hub's track plays for as long as the player manages the house: a hiss on every step reads
// as a clock ticking through the whole loop. Its top band stays far under the track.
TEST(SynthBalance, TheHubsTrackHasNoLoudTickAboveTheTune)
{
    const pcm_clip& hub = rendered(clip_named("bgm_apart"));
    std::vector<double> top = above_4khz(hub);
    double sum = 0.0;
    for (double v : top)
        sum += v * v;
    double top_db = dbfs(std::sqrt(sum / static_cast<double>(top.size())));
    EXPECT_LE(top_db, dbfs(rms(hub)) - 40.0) << "top band " << top_db << " dBFS";
}

// Music loops; an effect is played once and cut at its length.
class SynthEffect : public testing::TestWithParam<clip_case> { };

TEST_P(SynthEffect, EndsInSilence)
{
    const clip_case& c = GetParam();
    const pcm_clip& clip = rendered(c);
    // The effect player cuts a clip at its length: the last frames must already be quiet, or the
    // cut would click.
    ASSERT_GE(clip.samples.size(), 2u);
    EXPECT_LE(std::abs(clip.samples[clip.samples.size() - 2]), 64);
    EXPECT_LE(std::abs(clip.samples[clip.samples.size() - 1]), 64);
}

INSTANTIATE_TEST_SUITE_P(Synth, SynthEffect, testing::ValuesIn(effects()), case_name);

struct loop_case {
    const char* name;
    double seconds;
    int rate;
};

void PrintTo(const loop_case& c, std::ostream* os)
{
    *os << c.name << " (" << c.seconds << " s at " << c.rate << " Hz)";
}

class SynthLoop : public testing::TestWithParam<loop_case> { };

// The jump from the last frame back to the first is no larger than the signal's ordinary steps.
// Also at other lengths and rates: the tempo follows the length, so the loop must still close.
TEST_P(SynthLoop, ClosesWithoutAClick)
{
    const loop_case& c = GetParam();
    std::optional<pcm_clip> clip = synthesize(c.name, c.seconds, c.rate);
    ASSERT_TRUE(clip.has_value());
    ASSERT_EQ(clip->samples.size(), 2 * static_cast<std::size_t>(std::llround(c.seconds * c.rate)));
    const std::vector<std::int16_t>& s = clip->samples;
    for (int ch = 0; ch < 2; ++ch) {
        int seam = std::abs(s[static_cast<std::size_t>(ch)] - s[s.size() - 2 + static_cast<std::size_t>(ch)]);
        double typical = mean_step(*clip, ch);
        EXPECT_GT(typical, 0.0);
        EXPECT_LE(seam, 4.0 * typical + 8.0) << "channel " << ch << ": seam " << seam << ", typical step " << typical;
    }
}

// Every track at its declared length, then some at other lengths and rates.
std::vector<loop_case> loop_cases()
{
    std::vector<loop_case> out;
    for (const clip_case& c : all_clips)
        if (c.type == kind::music)
            out.push_back({ c.name.c_str(), c.seconds, 44100 });
    out.push_back({ "bgm_op", 20.0, 22050 });
    out.push_back({ "bgm_apart", 30.5, 48000 });
    out.push_back({ "bgm_manzaichoice", 7.3, 8000 });
    return out;
}

INSTANTIATE_TEST_SUITE_P(Synth, SynthLoop, testing::ValuesIn(loop_cases()),
    [](const testing::TestParamInfo<loop_case>& info) {
        return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

TEST(SynthArguments, UnknownNamesGiveNothing)
{
    for (const char* name : { "", "bgm", "BGM_OP", "se_talk4", "se_click ", "bgm_op\n" })
        EXPECT_FALSE(synthesize(name, 1.0).has_value()) << '"' << name << '"';
}

TEST(SynthArguments, RefusesLengthsAndRatesOutOfRange)
{
    EXPECT_FALSE(synthesize("se_click", -0.01).has_value());
    EXPECT_FALSE(synthesize("se_click", std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(synthesize("se_click", std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(synthesize("bgm_op", frontend::synth_max_seconds + 1.0).has_value());
    EXPECT_FALSE(synthesize("se_click", 0.08, 0).has_value());
    EXPECT_FALSE(synthesize("se_click", 0.08, -44100).has_value());
    EXPECT_FALSE(synthesize("se_click", 0.08, frontend::synth_min_rate - 1).has_value());
    EXPECT_FALSE(synthesize("se_click", 0.08, frontend::synth_max_rate + 1).has_value());
}

// A zero length is a valid, empty clip; so is a length too short for a single frame. Nothing
// must read outside the (empty) buffers, which the sanitizers check.
TEST(SynthArguments, ZeroAndTinyLengthsGiveEmptyOrMinimalClips)
{
    for (const clip_case& c : all_clips) {
        std::optional<pcm_clip> empty = synthesize(c.name, 0.0);
        ASSERT_TRUE(empty.has_value()) << c.name;
        EXPECT_TRUE(empty->samples.empty()) << c.name;
        EXPECT_EQ(empty->seconds(), 0.0);
        std::optional<pcm_clip> one = synthesize(c.name, 1.0 / 44100);
        ASSERT_TRUE(one.has_value()) << c.name;
        EXPECT_EQ(one->samples.size(), 2u) << c.name;
    }
}

// The clips are written in seconds, not in samples: at another rate each effect still sounds, at
// the same level, and keeps its length.
TEST(SynthArguments, OtherSampleRatesGiveTheSameSounds)
{
    for (const clip_case& c : all_clips) {
        if (c.type != kind::effect)
            continue;
        for (int rate : { frontend::synth_min_rate, 22050, 48000 }) {
            std::optional<pcm_clip> clip = synthesize(c.name, c.seconds, rate);
            ASSERT_TRUE(clip.has_value());
            EXPECT_EQ(clip->sample_rate, rate);
            EXPECT_EQ(clip->samples.size(), 2 * static_cast<std::size_t>(std::llround(c.seconds * rate)));
            EXPECT_LE(peak(*clip), minus_1_dbfs) << c.name << " at " << rate;
            EXPECT_NEAR(dbfs(rms(*clip)), dbfs(rms(rendered(c))), 4.0) << c.name << " at " << rate;
        }
    }
}

// The three talk blips differ in more than their length: each name has its own murmur.
TEST(SynthArguments, TalkBlipsDifferInMoreThanLength)
{
    std::optional<pcm_clip> talk1 = synthesize("se_talk1", 0.15);
    std::optional<pcm_clip> talk3 = synthesize("se_talk3", 0.15);
    ASSERT_TRUE(talk1 && talk3);
    EXPECT_FALSE(talk1->samples == talk3->samples);
}

// The audio output renders all clips at once, one thread each: the synthesiser keeps no state
// between calls, so each thread gets the same bytes as a render on its own.
TEST(SynthArguments, RendersConcurrentlyAsAlone)
{
    std::vector<std::future<std::optional<pcm_clip>>> renders;
    for (const clip_case& c : all_clips)
        renders.push_back(std::async(std::launch::async, [c] { return synthesize(c.name, c.seconds); }));
    for (std::size_t i = 0; i < renders.size(); ++i) {
        std::optional<pcm_clip> clip = renders[i].get();
        ASSERT_TRUE(clip.has_value());
        EXPECT_TRUE(clip->samples == rendered(all_clips[i]).samples) << all_clips[i].name;
    }
}

}
