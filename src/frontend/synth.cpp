#include "frontend/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace frontend {

double pcm_clip::seconds() const
{
    if (sample_rate <= 0 || channels <= 0)
        return 0.0;
    return static_cast<double>(samples.size()) / channels / sample_rate;
}

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double two_pi = 2.0 * pi;

// ---------------------------------------------------------------------------------------------
// Building blocks

// The synthesiser's own noise source, so that nothing depends on a global generator or on the
// standard library's distributions (which differ between implementations).
class lcg {
public:
    explicit lcg(std::uint32_t seed)
        : m_state(seed)
    {
    }

    std::uint32_t next() { return m_state = m_state * 1664525u + 1013904223u; }
    // White noise in [-1, 1), from the high bits (the low bits of an LCG are weak).
    float noise() { return static_cast<float>(static_cast<std::int32_t>(next())) * (1.0f / 2147483648.0f); }
    // Uniform real in [a, b).
    double uniform(double a, double b) { return a + (b - a) * static_cast<double>(next() >> 8) * (1.0 / 16777216.0); }
    // Uniform integer in [a, b).
    int range(int a, int b) { return a + static_cast<int>(uniform(0.0, static_cast<double>(b - a))); }

private:
    std::uint32_t m_state;
};

std::uint32_t name_seed(std::string_view name)
{
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

constexpr int sine_size = 4096;

// One cycle of a sine and a guard entry, for interpolated lookup; std::sin per sample would cost
// most of the time budget.
const float* sine_table()
{
    static const std::array<float, sine_size + 1> table = [] {
        std::array<float, sine_size + 1> t {};
        for (int i = 0; i <= sine_size; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(two_pi * i / sine_size));
        return t;
    }();
    return table.data();
}

// One cycle of a few summed harmonics, for voices that would otherwise look up the sine table
// once per harmonic per sample.
class wavetable {
public:
    explicit wavetable(std::initializer_list<float> harmonics)
    {
        const float* sine = sine_table();
        for (int i = 0; i <= sine_size; ++i) {
            float v = 0.0f;
            int h = 1;
            for (float a : harmonics) {
                v += a * sine[(i * h) & (sine_size - 1)];
                ++h;
            }
            m_table[static_cast<std::size_t>(i)] = v;
        }
    }
    const float* data() const { return m_table.data(); }

private:
    std::array<float, sine_size + 1> m_table {};
};

// Oscillator phase as a 32-bit fraction of a cycle: it wraps by itself and steps with one
// integer add, where a floating-point phase needs a compare and a subtraction on every sample.
constexpr double phase_unit = 4294967296.0;

inline std::uint32_t phase_step(double hz, int rate)
{
    return static_cast<std::uint32_t>(std::clamp(hz / rate, 0.0, 0.49) * phase_unit);
}

// Table lookup (sine_table() or a wavetable) at a 32-bit phase; the tables have 2^12 entries.
inline float lookup(const float* table, std::uint32_t phase)
{
    std::uint32_t i = phase >> 20;
    float f = static_cast<float>(phase & 0xFFFFFu) * (1.0f / 1048576.0f);
    return table[i] + f * (table[i + 1] - table[i]);
}

// Band-limited step correction for a phase t in [0, 1) stepping by dt (inv_dt = 1 / dt).
inline double poly_blep(double t, double dt, double inv_dt)
{
    if (t < dt) {
        t *= inv_dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) * inv_dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline double blep_saw(std::uint32_t phase, double dt, double inv_dt)
{
    double t = phase * (1.0 / phase_unit);
    return 2.0 * t - 1.0 - poly_blep(t, dt, inv_dt);
}

// Pulse of duty `duty` (a phase fraction) as the difference of two saws; its mean is zero.
inline double blep_pulse(std::uint32_t phase, std::uint32_t duty, double dt, double inv_dt)
{
    return blep_saw(phase, dt, inv_dt) - blep_saw(phase + duty, dt, inv_dt);
}

// A pitch wobble that fades in after the note has started, as a player's would. It moves at
// control rate: next() gives the frequency factor for the next `block` samples.
class vibrato {
public:
    static constexpr std::size_t block = 32;

    vibrato(double hz, double depth, double delay, double ramp, int rate)
        : m_dt(phase_step(hz, rate) * static_cast<std::uint32_t>(block))
        , m_depth(depth)
        , m_delay(static_cast<std::size_t>(delay * rate))
        , m_step(block / std::max(1.0, ramp * rate))
    {
    }

    double next(const float* table)
    {
        double wobble = m_depth * m_level * lookup(table, m_phase);
        m_phase += m_dt;
        m_n += block;
        if (m_n > m_delay)
            m_level = std::min(1.0, m_level + m_step);
        return 1.0 + wobble;
    }

private:
    std::uint32_t m_dt;
    double m_depth;
    std::size_t m_delay;
    double m_step;
    std::uint32_t m_phase = 0;
    double m_level = 0.0;
    std::size_t m_n = 0;
};

double clamp_hz(double hz, int rate)
{
    return std::clamp(hz, 10.0, 0.45 * rate);
}

// exp(-t / tau) at successive samples, by repeated multiplication.
class decay {
public:
    decay(double tau, int rate)
        : m_k(std::exp(-1.0 / (tau * rate)))
    {
    }
    double next()
    {
        double v = m_v;
        m_v *= m_k;
        return v;
    }

private:
    double m_k;
    double m_v = 1.0;
};

// Added to the input of every recursive filter: once its input falls silent a filter's state
// decays towards zero through the denormal floats, which are many times slower to compute with;
// this floor (some 400 dB down) keeps it out of them.
constexpr float denormal_guard = 1e-20f;

class one_pole {
public:
    one_pole() = default;
    one_pole(double hz, int rate)
        : m_a(static_cast<float>(1.0 - std::exp(-two_pi * clamp_hz(hz, rate) / rate)))
    {
    }

    float lowpass(float x) { return m_y += m_a * (x + denormal_guard - m_y); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float m_a = 1.0f;
    float m_y = 0.0f;
};

// Second-order section, transposed direct form II, coefficients after the usual cookbook.
class biquad {
public:
    static biquad bandpass(double hz, double q, int rate)
    {
        double w = two_pi * clamp_hz(hz, rate) / rate;
        double alpha = std::sin(w) / (2.0 * q);
        return biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
    }
    static biquad highpass(double hz, double q, int rate)
    {
        double w = two_pi * clamp_hz(hz, rate) / rate;
        double alpha = std::sin(w) / (2.0 * q);
        double c = std::cos(w);
        return biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    }

    float process(float x)
    {
        x += denormal_guard;
        float y = m_b0 * x + m_z1;
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : m_b0(static_cast<float>(b0 / a0))
        , m_b1(static_cast<float>(b1 / a0))
        , m_b2(static_cast<float>(b2 / a0))
        , m_a1(static_cast<float>(a1 / a0))
        , m_a2(static_cast<float>(a2 / a0))
    {
    }

    float m_b0, m_b1, m_b2, m_a1, m_a2;
    float m_z1 = 0.0f;
    float m_z2 = 0.0f;
};

// Decaying sounds are cut after this many time constants, at -50 dB: below anything audible in
// the mix, and every sample of tail costs mixing time.
constexpr double tail_decays = 5.76;
// Struck sounds ring on long after the attack has gone; they are cut at -40 dB with a fade, as
// their tails sit under the next notes anyway.
constexpr double ring_decays = 4.6;

// Linear attack, exponential decay to the sustain level while the gate is open, exponential
// release after it. Applied to a rendered note in a pass of its own, which keeps the
// oscillator loops free of branches.
struct adsr {
    double attack, decay, sustain, release;   // seconds, seconds, level, seconds
};

std::size_t adsr_length(const adsr& a, std::size_t gate, int rate)
{
    return gate + static_cast<std::size_t>(std::ceil(a.release * rate * tail_decays));
}

// buf[i] *= offset + start * k^i, four lanes at a time: a single running product would make
// every sample wait for the multiply before it.
void multiply_decay(float* buf, std::size_t count, float offset, float start, float k)
{
    float lane[4] = { start, start * k, start * k * k, start * k * k * k };
    float k4 = k * k * k * k;
    std::size_t i = 0;
    // Once the decaying part is gone (long before it would turn denormal) only the offset is left.
    for (; i + 4 <= count && std::fabs(lane[0]) > 1e-30f; i += 4) {
        for (std::size_t j = 0; j < 4; ++j) {
            buf[i + j] *= offset + lane[j];
            lane[j] *= k4;
        }
    }
    if (std::fabs(lane[0]) <= 1e-30f) {
        for (; i < count; ++i)
            buf[i] *= offset;
        return;
    }
    for (std::size_t j = 0; i + j < count; ++j)
        buf[i + j] *= offset + lane[j];
}

void apply_adsr(std::vector<float>& buf, const adsr& a, std::size_t gate, int rate)
{
    std::size_t attack = std::max<std::size_t>(1, static_cast<std::size_t>(a.attack * rate));
    std::size_t held = std::min(gate, buf.size());
    std::size_t ramp = std::min(attack, held);
    float inv = 1.0f / static_cast<float>(attack);
    for (std::size_t n = 0; n < ramp; ++n)
        buf[n] *= static_cast<float>(n + 1) * inv;
    float level = static_cast<float>(ramp) * inv;
    if (held > ramp) {
        double k = std::exp(-1.0 / (a.decay * rate));
        double excess = (1.0 - a.sustain) * k;
        multiply_decay(buf.data() + ramp, held - ramp, static_cast<float>(a.sustain), static_cast<float>(excess),
            static_cast<float>(k));
        level = static_cast<float>(a.sustain + excess * std::pow(k, static_cast<double>(held - ramp - 1)));
    }
    if (buf.size() > held) {
        double k = std::exp(-1.0 / (a.release * rate));
        multiply_decay(buf.data() + held, buf.size() - held, 0.0f, static_cast<float>(level * k),
            static_cast<float>(k));
    }
}

struct stereo {
    explicit stereo(std::size_t frames)
        : left(frames)
        , right(frames)
    {
    }
    std::size_t size() const { return left.size(); }

    std::vector<float> left, right;
    float gain = 1.0f;   // applied, with the soft clip, when converting to PCM (see set_level)
};

// Constant-power pan; pan in [-1, 1].
std::pair<float, float> pan_gains(float pan)
{
    double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * pi / 4.0;
    return { static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)) };
}

// dst[i] += src[i] * gain for `count` samples, written four at a time so that the compiler turns
// it into vector code even at -O2; mixing is most of the time spent on music.
inline void mix_run(float* __restrict dst, const float* __restrict src, std::size_t count, float gain)
{
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        dst[k] += src[k] * gain;
        dst[k + 1] += src[k + 1] * gain;
        dst[k + 2] += src[k + 2] * gain;
        dst[k + 3] += src[k + 3] * gain;
    }
    for (; k < count; ++k)
        dst[k] += src[k] * gain;
}

// The same for one mono source panned into both ears, read once.
inline void mix_run_pair(float* __restrict left, float* __restrict right, const float* __restrict src,
    std::size_t count, float gain_l, float gain_r)
{
    for (std::size_t k = 0; k < count; ++k) {
        left[k] += src[k] * gain_l;
        right[k] += src[k] * gain_r;
    }
}

// dst[i] += src[i] * gain * k^i: a sound let go while it plays. Four lanes, as multiply_decay.
inline void mix_run_decay(float* __restrict dst, const float* __restrict src, std::size_t count, float gain, float k)
{
    float lane[4] = { gain, gain * k, gain * k * k, gain * k * k * k };
    float k4 = k * k * k * k;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        for (std::size_t j = 0; j < 4; ++j) {
            dst[i + j] += src[i + j] * lane[j];
            lane[j] *= k4;
        }
    }
    for (std::size_t j = 0; i + j < count; ++j)
        dst[i + j] += src[i + j] * lane[j];
}

// Adds src * gain into dst from `start`, dropping what runs past the end (effects).
void mix_clipped(std::vector<float>& dst, std::size_t start, const std::vector<float>& src, float gain)
{
    if (start >= dst.size())
        return;
    mix_run(dst.data() + start, src.data(), std::min(src.size(), dst.size() - start), gain);
}

void mix_clipped(stereo& dst, std::size_t start, const std::vector<float>& src, float gain, float pan)
{
    auto [gl, gr] = pan_gains(pan);
    mix_clipped(dst.left, start, src, gain * gl);
    mix_clipped(dst.right, start, src, gain * gr);
}

// A ramp to zero over the last `fraction` of a rendered note, so no note ends on a step.
void fade_tail(std::vector<float>& buf, double fraction)
{
    std::size_t n = static_cast<std::size_t>(buf.size() * fraction);
    if (n == 0)
        return;
    std::size_t from = buf.size() - n;
    for (std::size_t i = 0; i < n; ++i)
        buf[from + i] *= static_cast<float>(n - i) / static_cast<float>(n);
}

// A short ramp up at the start of a drum sound: the hit stays sharp, but it starts from silence,
// so a hit on the first beat of a track does not make the loop point click.
void fade_head(std::vector<float>& buf, int rate)
{
    std::size_t n = std::min(buf.size(), static_cast<std::size_t>(0.0005 * rate) + 1);
    for (std::size_t i = 0; i < n; ++i)
        buf[i] *= static_cast<float>(i) / static_cast<float>(n);
}

// A raised-cosine fade to silence over the last `seconds` of an effect, so cutting it off at its
// declared end is silent.
void fade_out(stereo& s, double seconds, int rate)
{
    std::size_t n = std::min(s.size(), static_cast<std::size_t>(seconds * rate));
    std::size_t from = s.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(0.5 + 0.5 * std::cos(pi * static_cast<double>(i + 1) / static_cast<double>(n)));
        s.left[from + i] *= g;
        s.right[from + i] *= g;
    }
}

// Output stage: linear up to the knee, then rounded smoothly into the ceiling, which sits just
// under -1 dBFS (0.891), so no clip can reach full scale however it was mixed.
constexpr float clip_knee = 0.7f;
constexpr float clip_ceiling = 0.88f;

inline float soft_clip(float x)
{
    float a = std::fabs(x);
    if (a <= clip_knee)
        return x;
    float y = clip_knee + (clip_ceiling - clip_knee) * std::tanh((a - clip_knee) / (clip_ceiling - clip_knee));
    return x < 0.0f ? -y : y;
}

// Chooses the gain that brings the clip to the RMS level asked for, unless that would push the
// peak past `peak_target`; the conversion to PCM applies it and rounds off whatever still stands
// above the knee. A peak target above the ceiling lets dense material be compressed a little
// rather than sound thin.
void set_level(stereo& s, double rms_target, double peak_target)
{
    double sum = 0.0;
    float peak = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float l = s.left[i], r = s.right[i];
        sum += static_cast<double>(l * l + r * r);
        peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
    }
    if (sum <= 0.0 || peak <= 0.0f)
        return;
    double rms = std::sqrt(sum / (2.0 * static_cast<double>(s.size())));
    s.gain = static_cast<float>(std::min(rms_target / rms, peak_target / peak));
}

// A compressor on the louder channel's envelope: above `threshold` (relative to the clip's own
// peak) the level grows only by 1/ratio. Crowds and claps have peaks far above their body; without
// this, a peak-limited applause is quiet beside a steady music track. The whole clip is at hand,
// so the envelope also looks a few milliseconds ahead (a backward pass with a short decay): the
// gain is already down when a clap's edge arrives, instead of letting the edge through.
void compress(stereo& s, double threshold, double ratio, int rate)
{
    const std::size_t n = s.size();
    std::vector<float> env(n);
    float peak = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        env[i] = std::max(std::fabs(s.left[i]), std::fabs(s.right[i]));
        peak = std::max(peak, env[i]);
    }
    if (peak <= 0.0f)
        return;
    const float ahead = static_cast<float>(std::exp(-1.0 / (0.003 * rate)));
    const float behind = static_cast<float>(std::exp(-1.0 / (0.06 * rate)));
    for (std::size_t i = n; i-- > 1;)
        env[i - 1] = std::max(env[i - 1], env[i] * ahead);
    for (std::size_t i = 1; i < n; ++i)
        env[i] = std::max(env[i], env[i - 1] * behind);
    const float knee = static_cast<float>(threshold) * peak;
    const float slope = static_cast<float>(1.0 / ratio - 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (env[i] > knee) {
            float g = std::pow(env[i] / knee, slope);
            s.left[i] *= g;
            s.right[i] *= g;
        }
    }
}

// Soft clip, then rounded to nearest; the soft clip keeps |x| below 1.
inline std::int16_t to_sample(float x)
{
    return static_cast<std::int16_t>(static_cast<std::int32_t>(soft_clip(x) * 32767.0f + 32768.5f) - 32768);
}

// Interleaves a block of left and right into PCM at `gain`. A block that stays below the knee
// (nearly all of them) takes a branch-free loop that the compiler vectorises; the offset makes
// every value positive, so truncating rounds to nearest.
void write_pcm(std::int16_t* out, const float* left, const float* right, std::size_t count, float gain)
{
    float high = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
        high = std::max(high, std::max(std::fabs(left[i]), std::fabs(right[i])));
    if (high * gain <= clip_knee) {
        for (std::size_t i = 0; i < count; ++i) {
            out[2 * i] =
                static_cast<std::int16_t>(static_cast<std::int32_t>(left[i] * gain * 32767.0f + 32768.5f) - 32768);
            out[2 * i + 1] =
                static_cast<std::int16_t>(static_cast<std::int32_t>(right[i] * gain * 32767.0f + 32768.5f) - 32768);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] = to_sample(left[i] * gain);
        out[2 * i + 1] = to_sample(right[i] * gain);
    }
}

pcm_clip to_pcm(const stereo& s, int rate)
{
    pcm_clip clip;
    clip.sample_rate = rate;
    clip.samples.resize(2 * s.size());
    write_pcm(clip.samples.data(), s.left.data(), s.right.data(), s.size(), s.gain);
    return clip;
}

// ---------------------------------------------------------------------------------------------
// Tuned percussion and bells: sums of exponentially decaying sine partials, each run as a
// rotating (and shrinking) phasor: no table, no drift worth hearing over a few seconds.

struct partial {
    double ratio;   // of the fundamental
    double amp;
    double tau;   // seconds to fall by 1/e
};

// `tau_scale` stretches every decay (lower notes ring longer). If `gate` is non-zero the note is
// damped from the gate on with time constant `release`.
std::vector<float> render_modal(double hz, const std::vector<partial>& partials, double tau_scale, double attack,
    std::size_t gate, double release, int rate)
{
    double longest = 0.0;
    for (const partial& p : partials)
        if (hz * p.ratio < 0.45 * rate)
            longest = std::max(longest, p.tau * tau_scale);
    std::size_t length = static_cast<std::size_t>(longest * rate * ring_decays);
    if (gate > 0)
        length = std::min(length, gate + static_cast<std::size_t>(release * rate * tail_decays));
    std::vector<float> out(length);
    for (const partial& p : partials) {
        double f = hz * p.ratio;
        if (f >= 0.45 * rate)
            continue;
        // Four phasors for four neighbouring samples, each stepped by four samples' rotation: the
        // lanes are independent, so the loop runs as vector code, in float (whose rounding over
        // a few seconds is far below hearing).
        double r = std::exp(-1.0 / (p.tau * tau_scale * rate));
        double w = two_pi * f / rate;
        float re[4], im[4];
        for (int j = 0; j < 4; ++j) {
            re[j] = static_cast<float>(p.amp * std::pow(r, j) * std::cos(w * j));
            im[j] = static_cast<float>(p.amp * std::pow(r, j) * std::sin(w * j));
        }
        const float wr = static_cast<float>(std::pow(r, 4) * std::cos(4 * w));
        const float wi = static_cast<float>(std::pow(r, 4) * std::sin(4 * w));
        // A quick partial is done long before the note: stop it at -140 dB, before its phasors
        // sink into denormal floats, which are very slow to compute with.
        std::size_t span = std::min(length, static_cast<std::size_t>(p.tau * tau_scale * rate * 16.0));
        float* o = out.data();
        std::size_t n = 0;
        for (; n + 4 <= span; n += 4) {
            for (int j = 0; j < 4; ++j) {
                o[n + j] += im[j];
                float x = re[j] * wr - im[j] * wi;
                im[j] = re[j] * wi + im[j] * wr;
                re[j] = x;
            }
        }
        for (int j = 0; n < span && j < 4; ++n, ++j)
            o[n] += im[j];
    }
    std::size_t attack_n = std::min(length, std::max<std::size_t>(1, static_cast<std::size_t>(attack * rate)));
    for (std::size_t n = 0; n < attack_n; ++n)
        out[n] *= static_cast<float>(n + 1) / static_cast<float>(attack_n);
    if (gate > 0 && gate < length) {
        float k = static_cast<float>(std::exp(-1.0 / (release * rate)));
        multiply_decay(out.data() + gate, length - gate, 0.0f, k, k);
    }
    fade_tail(out, 0.2);
    return out;
}

// Lower notes of struck instruments ring longer.
double ring_scale(double hz)
{
    return std::clamp(std::sqrt(261.63 / hz), 0.45, 2.0);
}

// ---------------------------------------------------------------------------------------------
// The band: one rendered note of each instrument, at unit level.

enum class voice {
    lead,
    stab,
    bass,
    round_bass,
    epiano,
    marimba,
    xylophone,
    flute,
    kick,
    snare,
    hat,
    shaker,
    clap,
    rim
};

// The envelopes of the sustained voices. Their releases are also used when a note borrows the
// start of a longer note's render (see render_song).
constexpr adsr lead_shape { 0.006, 0.3, 0.6, 0.07 };
constexpr adsr stab_shape { 0.002, 0.12, 0.25, 0.05 };
constexpr adsr bass_shape { 0.003, 0.18, 0.45, 0.04 };
constexpr adsr round_bass_shape { 0.012, 0.5, 0.55, 0.1 };
constexpr adsr flute_shape { 0.04, 0.3, 0.8, 0.1 };
constexpr double epiano_release = 0.1;

// How long a sustained voice takes to die away once let go; struck voices and drums ignore the
// length of their notes and answer 0.
double release_of(voice v)
{
    switch (v) {
    case voice::lead:
        return lead_shape.release;
    case voice::stab:
        return stab_shape.release;
    case voice::bass:
        return bass_shape.release;
    case voice::round_bass:
        return round_bass_shape.release;
    case voice::epiano:
        return epiano_release;
    case voice::flute:
        return flute_shape.release;
    default:
        return 0.0;
    }
}

bool uses_gate(voice v)
{
    switch (v) {
    case voice::lead:
    case voice::stab:
    case voice::bass:
    case voice::round_bass:
    case voice::epiano:
    case voice::flute:
        return true;
    default:
        return false;
    }
}

double midi_hz(int pitch)
{
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// Pulse lead with a delayed vibrato: the title's tune.
std::vector<float> render_lead(double hz, std::size_t gate, int rate)
{
    const float* table = sine_table();
    const adsr& shape = lead_shape;
    one_pole lp(3800.0, rate);
    vibrato vib(5.5, 0.005, 0.15, 0.25, rate);
    std::vector<float> out(adsr_length(shape, gate, rate));
    // The vibrato moves the pitch by half a percent: the step correction can use the base step.
    double base = static_cast<double>(phase_step(hz, rate));
    double dt = base / phase_unit, inv_dt = 1.0 / dt;
    std::uint32_t phase = 0;
    for (std::size_t n = 0; n < out.size(); n += vibrato::block) {
        auto step = static_cast<std::uint32_t>(base * vib.next(table));
        for (std::size_t i = n; i < std::min(out.size(), n + vibrato::block); ++i) {
            double s = blep_pulse(phase, 1u << 30, dt, inv_dt);
            phase += step;
            out[i] = lp.lowpass(static_cast<float>(0.5 * s));
        }
    }
    apply_adsr(out, shape, gate, rate);
    return out;
}

// Short square chord stab.
std::vector<float> render_stab(double hz, std::size_t gate, int rate)
{
    const adsr& shape = stab_shape;
    one_pole lp(2400.0, rate);
    std::vector<float> out(adsr_length(shape, gate, rate));
    std::uint32_t phase = 0, step = phase_step(hz, rate);
    double dt = step / phase_unit, inv_dt = 1.0 / dt;
    for (std::size_t n = 0; n < out.size(); ++n) {
        double s = blep_pulse(phase, 1u << 31, dt, inv_dt);
        phase += step;
        out[n] = lp.lowpass(static_cast<float>(0.5 * s));
    }
    apply_adsr(out, shape, gate, rate);
    return out;
}

// Plucked saw bass with a sine under it.
std::vector<float> render_bass(double hz, std::size_t gate, int rate)
{
    const float* table = sine_table();
    const adsr& shape = bass_shape;
    one_pole lp1(900.0, rate), lp2(900.0, rate);
    std::vector<float> out(adsr_length(shape, gate, rate));
    std::uint32_t phase = 0, step = phase_step(hz, rate);
    double dt = step / phase_unit, inv_dt = 1.0 / dt;
    for (std::size_t n = 0; n < out.size(); ++n) {
        float saw = static_cast<float>(0.5 * blep_saw(phase, dt, inv_dt));
        float sub = 0.6f * lookup(table, phase);
        phase += step;
        out[n] = lp2.lowpass(lp1.lowpass(saw)) + sub;
    }
    apply_adsr(out, shape, gate, rate);
    return out;
}

// Soft, round bass: a sine with a little second and third harmonic.
std::vector<float> render_round_bass(double hz, std::size_t gate, int rate)
{
    static const wavetable wave { 1.0f, 0.25f, 0.06f };
    const float* table = wave.data();
    const adsr& shape = round_bass_shape;
    std::vector<float> out(adsr_length(shape, gate, rate));
    std::uint32_t phase = 0, step = phase_step(hz, rate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        out[n] = lookup(table, phase);
        phase += step;
    }
    apply_adsr(out, shape, gate, rate);
    return out;
}

// Electric piano: a warm fundamental, a quickly fading second harmonic and a bell-like tine.
std::vector<float> render_epiano(double hz, std::size_t gate, int rate)
{
    static const std::vector<partial> partials = { { 1.0, 1.0, 1.6 }, { 2.0, 0.35, 0.5 }, { 3.0, 0.15, 0.3 },
        { 7.0, 0.12, 0.05 } };
    return render_modal(hz, partials, ring_scale(hz), 0.002, gate, epiano_release, rate);
}

std::vector<float> render_marimba(double hz, int rate)
{
    static const std::vector<partial> partials = { { 1.0, 1.0, 0.32 }, { 3.93, 0.25, 0.06 }, { 9.2, 0.06, 0.02 } };
    return render_modal(hz, partials, ring_scale(hz), 0.001, 0, 0.0, rate);
}

std::vector<float> render_xylophone(double hz, int rate)
{
    static const std::vector<partial> partials = { { 1.0, 1.0, 0.18 }, { 3.0, 0.35, 0.05 }, { 6.0, 0.1, 0.02 } };
    return render_modal(hz, partials, ring_scale(hz), 0.0005, 0, 0.0, rate);
}

// Soft flute-like melody voice for the apartment.
std::vector<float> render_flute(double hz, std::size_t gate, int rate)
{
    static const wavetable wave { 1.0f, 0.25f, 0.1f, 0.04f };
    const float* table = sine_table();
    const float* tone = wave.data();
    const adsr& shape = flute_shape;
    vibrato vib(5.0, 0.004, 0.2, 0.3, rate);
    std::vector<float> out(adsr_length(shape, gate, rate));
    double base = static_cast<double>(phase_step(hz, rate));
    std::uint32_t phase = 0;
    for (std::size_t n = 0; n < out.size(); n += vibrato::block) {
        auto step = static_cast<std::uint32_t>(base * vib.next(table));
        for (std::size_t i = n; i < std::min(out.size(), n + vibrato::block); ++i) {
            out[i] = lookup(tone, phase);
            phase += step;
        }
    }
    apply_adsr(out, shape, gate, rate);
    return out;
}

std::vector<float> render_kick(int rate, lcg& rng)
{
    const float* table = sine_table();
    std::vector<float> out(static_cast<std::size_t>(0.6 * rate));
    decay sweep(0.035, rate), body(0.14, rate), click(0.002, rate);
    std::uint32_t phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        float tone = lookup(table, phase) * static_cast<float>(body.next());
        phase += phase_step(48.0 + 110.0 * sweep.next(), rate);
        out[n] = tone + 0.25f * rng.noise() * static_cast<float>(click.next());
    }
    fade_tail(out, 0.3);
    return out;
}

std::vector<float> render_snare(int rate, lcg& rng)
{
    const float* table = sine_table();
    one_pole hp(1200.0, rate);
    std::vector<float> out(static_cast<std::size_t>(0.3 * rate));
    decay tone(0.045, rate), rattle(0.07, rate);
    std::uint32_t phase = 0, step = phase_step(185.0, rate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float drum = 0.5f * lookup(table, phase) * static_cast<float>(tone.next());
        phase += step;
        out[n] = drum + 0.8f * hp.highpass(rng.noise()) * static_cast<float>(rattle.next());
    }
    fade_tail(out, 0.3);
    return out;
}

std::vector<float> render_hat(int rate, lcg& rng)
{
    biquad hp = biquad::highpass(7000.0, 0.7, rate);
    std::vector<float> out(static_cast<std::size_t>(0.12 * rate));
    decay env(0.018, rate);
    for (std::size_t n = 0; n < out.size(); ++n)
        out[n] = hp.process(rng.noise()) * static_cast<float>(env.next());
    fade_tail(out, 0.3);
    return out;
}

// A soft shaker: a band of noise around 6 kHz rather than everything above 5 kHz, with a slow
// attack. Played on every step of a long loop, a full-band hiss reads as a clock ticking.
std::vector<float> render_shaker(int rate, lcg& rng)
{
    biquad bp = biquad::bandpass(6000.0, 1.1, rate);
    one_pole lp(9000.0, rate);
    std::vector<float> out(static_cast<std::size_t>(0.14 * rate));
    for (std::size_t n = 0; n < out.size(); ++n) {
        double t = static_cast<double>(n) / rate;
        double env = t < 0.02 ? t / 0.02 : std::exp(-(t - 0.02) / 0.03);
        out[n] = lp.lowpass(bp.process(rng.noise())) * static_cast<float>(env);
    }
    fade_tail(out, 0.3);
    return out;
}

// Hand clap: three quick bursts and a short tail.
std::vector<float> render_clap(int rate, lcg& rng)
{
    biquad bp = biquad::bandpass(1300.0, 1.2, rate);
    std::vector<float> out(static_cast<std::size_t>(0.25 * rate));
    for (std::size_t n = 0; n < out.size(); ++n) {
        double t = static_cast<double>(n) / rate;
        double env = 0.0;
        for (double at : { 0.0, 0.009, 0.018 })
            if (t >= at && t < 0.026)
                env += std::exp(-(t - at) / 0.004);
        if (t >= 0.018)
            env += 0.8 * std::exp(-(t - 0.018) / 0.06);
        out[n] = 1.6f * bp.process(rng.noise()) * static_cast<float>(env);
    }
    fade_tail(out, 0.3);
    return out;
}

std::vector<float> render_rim(int rate, lcg& rng)
{
    const float* table = sine_table();
    one_pole hp(3000.0, rate);
    std::vector<float> out(static_cast<std::size_t>(0.08 * rate));
    decay ring(0.012, rate), tick(0.004, rate);
    std::uint32_t p1 = 0, p2 = 0, step1 = phase_step(1700.0, rate), step2 = phase_step(820.0, rate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        float tone = (lookup(table, p1) + 0.5f * lookup(table, p2)) * static_cast<float>(ring.next());
        p1 += step1;
        p2 += step2;
        out[n] = 0.6f * tone + 0.5f * hp.highpass(rng.noise()) * static_cast<float>(tick.next());
    }
    fade_tail(out, 0.3);
    return out;
}

std::vector<float> render_drum(voice v, int rate, lcg& rng)
{
    switch (v) {
    case voice::kick:
        return render_kick(rate, rng);
    case voice::snare:
        return render_snare(rate, rng);
    case voice::hat:
        return render_hat(rate, rng);
    case voice::shaker:
        return render_shaker(rate, rng);
    case voice::clap:
        return render_clap(rate, rng);
    default:
        return render_rim(rate, rng);
    }
}

std::vector<float> render_voice(voice v, int pitch, std::size_t gate, int variant, int rate)
{
    double hz = midi_hz(pitch);
    // Each drum variant has its own noise, so repeated hits are not machine-identical.
    lcg rng(0x9E3779B9u * static_cast<std::uint32_t>(static_cast<int>(v) + 1) + static_cast<std::uint32_t>(variant));
    switch (v) {
    case voice::lead:
        return render_lead(hz, gate, rate);
    case voice::stab:
        return render_stab(hz, gate, rate);
    case voice::bass:
        return render_bass(hz, gate, rate);
    case voice::round_bass:
        return render_round_bass(hz, gate, rate);
    case voice::epiano:
        return render_epiano(hz, gate, rate);
    case voice::marimba:
        return render_marimba(hz, rate);
    case voice::xylophone:
        return render_xylophone(hz, rate);
    case voice::flute:
        return render_flute(hz, gate, rate);
    default: {
        std::vector<float> hit = render_drum(v, rate, rng);
        fade_head(hit, rate);
        return hit;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Songs: notes on a grid of steps (eighth notes here); the grid is stretched to the clip length.

struct note {
    voice v;
    double step;
    double steps;   // held for this many steps (ignored by struck and drum voices)
    int pitch;      // MIDI note number; drums ignore it
    float gain;
    float pan;
    float send;   // into the echo
    int variant = 0;
};

// All the notes of a chord struck together, spread across the stereo field from the lowest
// (left) to the highest (right). A chord is rendered once as a stereo pair and reused, which
// mixes far fewer samples than its notes one by one.
struct chord_hit {
    voice v;
    double step;
    double steps;
    std::vector<int> pitches;
    float gain;
    float spread;
};

struct song {
    int steps = 0;
    double swing = 0.0;        // odd steps are played this fraction of a step late
    double echo_steps = 3.0;   // ping-pong echo time
    float feedback = 0.3f;
    float master = 1.0f;   // sets the track alone near -13 dBFS RMS (played 6 dB under it, music_trim)
    std::vector<note> notes;
    std::vector<chord_hit> chords;
};

struct chord {
    int root = 0;   // pitch class
    std::vector<int> tones;
};

int pitch_class(char letter)
{
    switch (letter) {
    case 'c':
    case 'C':
        return 0;
    case 'd':
    case 'D':
        return 2;
    case 'e':
    case 'E':
        return 4;
    case 'f':
    case 'F':
        return 5;
    case 'g':
    case 'G':
        return 7;
    case 'a':
    case 'A':
        return 9;
    case 'b':
    case 'B':
        return 11;
    default:
        return 0;
    }
}

// "C", "Am", "G7", "Bbmaj7", "Dm7", ... separated by spaces; one chord a bar.
std::vector<chord> parse_chords(std::string_view list)
{
    std::vector<chord> out;
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && list[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < list.size() && list[j] != ' ')
            ++j;
        if (j == i)
            break;
        std::string_view name = list.substr(i, j - i);
        chord c;
        c.root = pitch_class(name[0]);
        std::size_t k = 1;
        if (k < name.size() && (name[k] == 'b' || name[k] == '#')) {
            c.root = (c.root + (name[k] == 'b' ? 11 : 1)) % 12;
            ++k;
        }
        std::string_view q = name.substr(k);
        if (q == "m")
            c.tones = { 0, 3, 7 };
        else if (q == "7")
            c.tones = { 0, 4, 7, 10 };
        else if (q == "m7")
            c.tones = { 0, 3, 7, 10 };
        else if (q == "maj7")
            c.tones = { 0, 4, 7, 11 };
        else
            c.tones = { 0, 4, 7 };
        out.push_back(c);
        i = j;
    }
    return out;
}

// The chord's tones, each moved into the octave [low, low + 12), from the bottom up.
std::vector<int> voicing(const chord& c, int low)
{
    std::vector<int> out;
    for (int t : c.tones) {
        int pc = (c.root + t) % 12;
        out.push_back(low + ((pc - low) % 12 + 12) % 12);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The bass note of pitch class `pc` in the octave [low, low + 12).
int bass_pitch(int pc, int low)
{
    return low + ((pc - low) % 12 + 12) % 12;
}

// A melody line: "c5:2 e5 g5:2 r:2 f#5 bb4:3" — note, optional sharp or flat, octave (c4 is middle
// C), and ':' with its length in steps (1 when left out); "r" rests. Returns the steps written.
double add_line(song& s, voice v, std::string_view line, double from, int transpose, double legato, float gain,
    float pan, float send)
{
    double at = from;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i >= line.size())
            break;
        bool rest = line[i] == 'r';
        int pitch = 0;
        if (!rest) {
            int pc = pitch_class(line[i]);
            ++i;
            if (i < line.size() && line[i] == '#') {
                ++pc;
                ++i;
            } else if (i < line.size() && line[i] == 'b') {
                --pc;
                ++i;
            }
            int octave = 4;
            if (i < line.size() && line[i] >= '0' && line[i] <= '9')
                octave = line[i++] - '0';
            pitch = 12 * (octave + 1) + pc + transpose;
        } else {
            ++i;
        }
        double length = 1.0;
        if (i < line.size() && line[i] == ':') {
            ++i;
            length = 0.0;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9')
                length = length * 10.0 + (line[i++] - '0');
        }
        if (!rest)
            s.notes.push_back({ v, at, length * legato, pitch, gain, pan, send });
        at += length;
    }
    return at - from;
}

void add(song& s, voice v, double step, double steps, int pitch, float gain, float pan, float send = 0.0f,
    int variant = 0)
{
    s.notes.push_back({ v, step, steps, pitch, gain, pan, send, variant });
}

void add_chord(song& s, voice v, double step, double steps, const std::vector<int>& pitches, float gain, float spread)
{
    s.chords.push_back({ v, step, steps, pitches, gain, spread });
}

// One contiguous stretch of a sound in the track: [pos, pos + length) lies inside the loop (a
// sound that runs past the end is cut into pieces, the rest starting again at 0). A null source
// leaves that channel alone (echoes sound in one ear). With decay below 1 the gain falls by that
// factor every sample: the release of a note that is let go before its render ends.
struct piece {
    std::size_t pos;
    std::size_t length;
    const float* left;
    const float* right;
    float left_gain;
    float right_gain;
    float decay;
};

// A sound longer than the whole loop is cut at the loop's length: that only happens for a
// track asked for at a small fraction of a second, and it keeps the pieces to two a sound.
void add_pieces(std::vector<piece>& out, std::size_t frames, std::size_t start, std::size_t length, const float* left,
    const float* right, float left_gain, float right_gain, float decay)
{
    length = std::min(length, frames);
    std::size_t pos = start % frames;
    std::size_t done = 0;
    while (done < length) {
        std::size_t run = std::min(length - done, frames - pos);
        float fall = decay < 1.0f ? static_cast<float>(std::pow(decay, static_cast<double>(done))) : 1.0f;
        out.push_back({ pos, run, left ? left + done : nullptr, right ? right + done : nullptr, left_gain * fall,
            right_gain * fall, decay });
        done += run;
        pos = 0;
    }
}

// A rendered note and the gate it was rendered with (0 for voices without one).
struct take {
    std::vector<float> samples;
    std::size_t gate = 0;
};

// Mixes a song block by block straight into PCM. Nothing of the length of the track is held in
// floating point: a block and the active pieces stay in cache, and the only large buffer is the
// clip itself (first-touching tens of megabytes of scratch costs more than the mixing).
// Every track's master is set so that the track alone would sit near -13 dBFS RMS; the music is
// then played 6 dB under that, so that at equal sliders a click, a laugh or the mild applause
// (mostly -16 to -12 dBFS RMS) stands above it instead of under it.
constexpr float music_trim = 0.5f;

pcm_clip render_song(const song& s, std::size_t frames, int rate)
{
    pcm_clip clip;
    clip.sample_rate = rate;
    clip.samples.resize(2 * frames);
    if (frames == 0 || s.steps <= 0)
        return clip;
    double per_step = static_cast<double>(frames) / s.steps;
    auto start_of = [&](double step) {
        double whole = std::floor(step);
        if (s.swing > 0.0 && step == whole && static_cast<long>(whole) % 2 == 1)
            step += s.swing;
        return static_cast<std::size_t>(std::llround(step * per_step)) % frames;
    };
    auto gate_of = [&](voice v, double steps) {
        return uses_gate(v) ? std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(steps * per_step))) : 0;
    };
    // The same note is played many times: each voice, pitch and variant is rendered once, held as
    // long as its longest note. A shorter note plays the start of that take and is let go at its
    // own gate (its release then runs on the take, which by then sits at its sustain level).
    using key = std::tuple<int, int, int>;
    auto key_of = [](voice v, int pitch, int variant) {
        return key { static_cast<int>(v), v >= voice::kick ? 0 : pitch, variant };
    };
    std::map<key, std::size_t> longest;
    for (const note& n : s.notes) {
        std::size_t& g = longest[key_of(n.v, n.pitch, n.variant)];
        g = std::max(g, gate_of(n.v, n.steps));
    }
    for (const chord_hit& c : s.chords) {
        for (int p : c.pitches) {
            std::size_t& g = longest[key_of(c.v, p, 0)];
            g = std::max(g, gate_of(c.v, c.steps));
        }
    }
    // std::map never moves its elements, so the pieces may point into them.
    std::map<key, take> takes;
    auto take_of = [&](voice v, int pitch, int variant) -> const take& {
        key k = key_of(v, pitch, variant);
        auto [it, fresh] = takes.try_emplace(k);
        if (fresh) {
            it->second.gate = longest[k];
            it->second.samples = render_voice(v, std::get<1>(k), it->second.gate, variant, rate);
        }
        return it->second;
    };
    // Where a note of `gate` samples stops following its take, and how fast it then fades.
    struct cut {
        std::size_t held, length;
        float decay;
    };
    auto cut_of = [&](voice v, const take& t, std::size_t gate) {
        if (gate == 0 || gate >= t.gate || gate >= t.samples.size())
            return cut { t.samples.size(), t.samples.size(), 1.0f };
        double release = release_of(v);
        std::size_t tail = static_cast<std::size_t>(std::ceil(release * rate * tail_decays));
        return cut { gate, std::min(t.samples.size(), gate + tail),
            static_cast<float>(std::exp(-1.0 / (release * rate))) };
    };

    std::vector<piece> pieces;
    enum class ears { both, left, right };
    auto place = [&](const take& t, const cut& c, std::size_t start, ears to, float gl, float gr) {
        const float* l = to != ears::right ? t.samples.data() : nullptr;
        const float* r = to != ears::left ? t.samples.data() : nullptr;
        add_pieces(pieces, frames, start, c.held, l, r, gl, gr, 1.0f);
        if (c.length > c.held)
            add_pieces(pieces, frames, start + c.held, c.length - c.held, l ? l + c.held : nullptr,
                r ? r + c.held : nullptr, gl, gr, c.decay);
    };
    std::size_t echo = static_cast<std::size_t>(std::llround(s.echo_steps * per_step));
    for (const note& n : s.notes) {
        const take& t = take_of(n.v, n.pitch, n.variant);
        cut c = cut_of(n.v, t, gate_of(n.v, n.steps));
        std::size_t start = start_of(n.step);
        auto [gl, gr] = pan_gains(n.pan);
        place(t, c, start, ears::both, n.gain * gl, n.gain * gr);
        // Ping-pong echo: left after one delay, right after two, then again each round trip
        // quieter by the feedback, until it is lost under the mix.
        float level = n.gain * n.send;
        for (int k = 1; echo > 0 && level > 0.03f; ++k) {
            place(t, c, start + static_cast<std::size_t>(k) * echo, k % 2 == 1 ? ears::left : ears::right, level,
                level);
            if (k % 2 == 0)
                level *= s.feedback;
        }
    }
    std::map<std::tuple<int, std::size_t, std::vector<int>, float>, stereo> chords;
    for (const chord_hit& c : s.chords) {
        std::size_t gate = gate_of(c.v, c.steps);
        auto [it, fresh] = chords.try_emplace({ static_cast<int>(c.v), gate, c.pitches, c.spread }, 0);
        stereo& pair = it->second;
        if (fresh) {
            std::vector<std::pair<const take*, cut>> parts;
            std::size_t length = 0;
            for (int p : c.pitches) {
                const take& t = take_of(c.v, p, 0);
                parts.emplace_back(&t, cut_of(c.v, t, gate));
                length = std::max(length, parts.back().second.length);
            }
            pair.left.resize(length);
            pair.right.resize(length);
            double mid = (static_cast<double>(parts.size()) - 1.0) / 2.0;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                float pan = mid > 0.0 ? static_cast<float>((static_cast<double>(k) - mid) / mid) * c.spread : 0.0f;
                auto [gl, gr] = pan_gains(pan);
                const float* src = parts[k].first->samples.data();
                const cut& cu = parts[k].second;
                for (auto [dst, g] : { std::pair { pair.left.data(), gl }, std::pair { pair.right.data(), gr } }) {
                    mix_run(dst, src, cu.held, g);
                    mix_run_decay(dst + cu.held, src + cu.held, cu.length - cu.held, g, cu.decay);
                }
            }
        }
        add_pieces(pieces, frames, start_of(c.step), pair.size(), pair.left.data(), pair.right.data(), c.gain, c.gain,
            1.0f);
    }
    std::sort(pieces.begin(), pieces.end(), [](const piece& a, const piece& b) { return a.pos < b.pos; });

    constexpr std::size_t block = 2048;
    std::vector<float> left(block), right(block);
    std::vector<std::size_t> active;
    std::size_t next = 0;
    for (std::size_t b0 = 0; b0 < frames; b0 += block) {
        std::size_t b1 = std::min(frames, b0 + block);
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        while (next < pieces.size() && pieces[next].pos < b1)
            active.push_back(next++);
        for (std::size_t a : active) {
            const piece& p = pieces[a];
            std::size_t from = std::max(p.pos, b0), to = std::min(p.pos + p.length, b1);
            if (from >= to)
                continue;
            std::size_t offset = from - p.pos, count = to - from;
            if (p.decay < 1.0f) {
                float fall = static_cast<float>(std::pow(p.decay, static_cast<double>(offset)));
                if (p.left)
                    mix_run_decay(left.data() + (from - b0), p.left + offset, count, p.left_gain * fall, p.decay);
                if (p.right)
                    mix_run_decay(right.data() + (from - b0), p.right + offset, count, p.right_gain * fall, p.decay);
            } else if (p.left == p.right) {
                mix_run_pair(left.data() + (from - b0), right.data() + (from - b0), p.left + offset, count, p.left_gain,
                    p.right_gain);
            } else {
                if (p.left)
                    mix_run(left.data() + (from - b0), p.left + offset, count, p.left_gain);
                if (p.right)
                    mix_run(right.data() + (from - b0), p.right + offset, count, p.right_gain);
            }
        }
        std::erase_if(active, [&](std::size_t a) { return pieces[a].pos + pieces[a].length <= b1; });
        write_pcm(clip.samples.data() + 2 * b0, left.data(), right.data(), b1 - b0, s.master * music_trim);
    }
    return clip;
}

// Title: C major, 16 bars at 120 a minute (at 32 s). Octave-hopping bass, off-beat stabs, a pulse
// lead doubled by a xylophone, kick, snare and hats.
song title_theme()
{
    song s;
    s.steps = 16 * 8;
    s.echo_steps = 3.0;
    s.feedback = 0.3f;
    s.master = 1.38f;
    const auto chords = parse_chords("C G Am Em F C Dm G F G Em Am Dm G C G7");
    static constexpr int hop[8] = { 0, 12, 0, 12, 7, 12, 0, 12 };
    for (int bar = 0; bar < 16; ++bar) {
        const chord& c = chords[static_cast<std::size_t>(bar)];
        double b = bar * 8.0;
        int root = bass_pitch(c.root, 36);
        for (int i = 0; i < 8; ++i)
            add(s, voice::bass, b + i, 0.55, root + hop[i], i % 2 ? 0.5f : 0.7f, 0.0f);
        auto v = voicing(c, 60);
        for (int i = 1; i < 8; i += 2)
            add_chord(s, voice::stab, b + i, 0.45, v, 0.11f, 0.5f);
        add(s, voice::kick, b + 0, 0, 0, 0.8f, 0.0f);
        add(s, voice::kick, b + 4, 0, 0, 0.7f, 0.0f);
        add(s, voice::snare, b + 2, 0, 0, 0.26f, 0.05f, 0.0f, bar % 2);
        add(s, voice::snare, b + 6, 0, 0, 0.26f, 0.05f, 0.0f, 2 + bar % 2);
        for (int i = 0; i < 8; ++i)
            add(s, voice::hat, b + i, 0, 0, i % 2 ? 0.22f : 0.13f, 0.35f, 0.0f, i % 4);
        if (bar % 8 == 7) {
            add(s, voice::snare, b + 5, 0, 0, 0.2f, 0.05f, 0.0f, 1);
            add(s, voice::snare, b + 7, 0, 0, 0.3f, 0.05f, 0.0f, 2);
        }
    }
    constexpr std::string_view melody =
        "c5 e5 g5:2 e5 g5 c6:2  b5:2 a5 g5 d5:4  a4 c5 e5:2 c5 e5 a5:2  g5:2 f5 e5 b4:4 "
        "a4 c5 f5:2 a5:2 g5 f5  e5:2 g5 e5 c5:4  d5 e5 f5:2 a5:2 f5 d5  g5:2 d5 g5 b5:4 "
        "c6:3 a5 f5:2 a5:2  b5:3 g5 d5:2 g5:2  b5:2 g5 b5 e6:2 d6 b5  c6:2 a5:2 e5:4 "
        "f5 e5 d5 e5 f5:2 a5:2  g5 f5 e5 f5 g5:2 b5:2  c6:2 g5 e5 c5:2 e5:2  d5:2 f5 g5 b5:2 r:2";
    add_line(s, voice::lead, melody, 0.0, 0, 0.85, 0.42f, 0.0f, 0.22f);
    add_line(s, voice::xylophone, melody, 0.0, 12, 1.0, 0.12f, -0.2f, 0.1f);
    return s;
}

// Apartment: F major, 16 bars at 80 a minute (at 48 s). Electric-piano chords, a marimba
// arpeggio, round bass, a soft flute-like melody, shaker and rim.
song apartment_theme()
{
    song s;
    s.steps = 16 * 8;
    s.echo_steps = 3.0;
    s.feedback = 0.35f;
    s.master = 0.72f;
    const auto chords = parse_chords("Fmaj7 Am7 Bbmaj7 C7 Fmaj7 Dm7 Gm7 C7 Bbmaj7 C7 Am7 Dm7 Gm7 C7 Fmaj7 C7");
    for (int bar = 0; bar < 16; ++bar) {
        const chord& c = chords[static_cast<std::size_t>(bar)];
        double b = bar * 8.0;
        int root = bass_pitch(c.root, 40);
        add(s, voice::round_bass, b + 0, 3.6, root, 0.75f, 0.0f);
        add(s, voice::round_bass, b + 4, 1.7, root + 7, 0.55f, 0.0f);
        add(s, voice::round_bass, b + 6, 1.7, root, 0.5f, 0.0f);
        auto v = voicing(c, 53);
        add_chord(s, voice::epiano, b + 0, 2.8, v, 0.2f, 0.35f);
        add_chord(s, voice::epiano, b + 3, 2.8, v, 0.14f, 0.35f);
        add_chord(s, voice::epiano, b + 6, 2.8, v, 0.12f, 0.35f);
        auto high = voicing(c, 65);
        static constexpr int order[4] = { 0, 1, 2, 1 };
        float arp = bar < 8 ? 0.13f : 0.19f;
        for (int i = 0; i < 4; ++i) {
            int p = high[static_cast<std::size_t>(order[i]) % high.size()];
            add(s, voice::marimba, b + 1 + 2 * i, 0, p, arp, i % 2 ? 0.45f : -0.45f);
        }
        add(s, voice::kick, b + 0, 0, 0, 0.4f, 0.0f);
        add(s, voice::kick, b + 5, 0, 0, 0.25f, 0.0f);
        add(s, voice::rim, b + 2, 0, 0, 0.09f, 0.2f, 0.05f, 0);
        add(s, voice::rim, b + 6, 0, 0, 0.09f, 0.2f, 0.05f, 1);
        for (int i = 0; i < 8; ++i)
            add(s, voice::shaker, b + i, 0, 0, i % 2 ? 0.05f : 0.03f, -0.35f, 0.0f, i % 4);
    }
    constexpr std::string_view melody =
        "r:2 a4 c5 e5:4  e5:2 d5 c5 g5:4  f5:3 d5 a4:4  g4:2 a4 bb4 c5:4 "
        "r:2 a4 c5 f5:4  e5:2 f5 e5 d5:2 a4:2  bb4:2 d5:2 f5:2 e5 d5  e5:6 r:2 "
        "d5:2 f5 a5 a5:4  g5:3 f5 e5:2 c5:2  e5:2 g5 e5 c5:4  d5:2 f5 a5 c6:4 "
        "bb5:3 a5 g5:2 f5:2  e5:2 d5 c5 bb4:4  a4:3 c5 f5:4  e5:4 r:4";
    add_line(s, voice::flute, melody, 0.0, 0, 0.95, 0.3f, 0.1f, 0.25f);
    return s;
}

// Preparation: G major with a shuffle, 20 bars at 150 a minute (at 32 s). Oom-pah bass and stabs,
// clapping on two and four, a staccato lead doubled by a xylophone, snare fills into each phrase.
song preparation_theme()
{
    song s;
    s.steps = 20 * 8;
    s.swing = 0.3;
    s.echo_steps = 2.0;
    s.feedback = 0.25f;
    s.master = 1.53f;
    const auto chords = parse_chords("G E7 Am D7 G E7 Am D7 G E7 Am D7 C Cm Bm7 E7 Am7 D7 G D7");
    for (int bar = 0; bar < 20; ++bar) {
        const chord& c = chords[static_cast<std::size_t>(bar)];
        const chord& next = chords[static_cast<std::size_t>((bar + 1) % 20)];
        double b = bar * 8.0;
        int root = bass_pitch(c.root, 38);
        add(s, voice::bass, b + 0, 1.4, root, 0.8f, 0.0f);
        add(s, voice::bass, b + 4, 1.4, root - 5, 0.7f, 0.0f);
        add(s, voice::bass, b + 7, 0.8, bass_pitch(next.root, 38) - 1, 0.45f, 0.0f);
        auto v = voicing(c, 60);
        add_chord(s, voice::stab, b + 2, 0.7, v, 0.13f, 0.5f);
        add_chord(s, voice::stab, b + 6, 0.7, v, 0.13f, 0.5f);
        add(s, voice::kick, b + 0, 0, 0, 0.8f, 0.0f);
        add(s, voice::kick, b + 4, 0, 0, 0.7f, 0.0f);
        add(s, voice::clap, b + 2, 0, 0, 0.3f, -0.1f, 0.04f, bar % 3);
        add(s, voice::clap, b + 6, 0, 0, 0.3f, -0.1f, 0.04f, 3 + bar % 3);
        for (int i = 0; i < 8; ++i)
            add(s, voice::hat, b + i, 0, 0, i % 2 ? 0.16f : 0.24f, 0.35f, 0.0f, i % 4);
        if (bar == 11 || bar == 19) {
            static constexpr float fill[4] = { 0.18f, 0.24f, 0.3f, 0.38f };
            for (int i = 0; i < 4; ++i)
                add(s, voice::snare, b + 4 + i, 0, 0, fill[i], 0.05f, 0.0f, i);
        }
    }
    constexpr std::string_view melody =
        "g5:2 r:6  r:8  r:4 e5 f#5 g5 a5  c6 b5 a5 f#5 d5:2 r:2 "
        "g5 r b5 d6 r b5 g5:2  g#5 r b5 e6 r d6 b5:2  c6 b5 a5 e5 a5:2 c6:2  b5 a5 f#5 d5 f#5:2 a5:2 "
        "g5 r b5 d6 r g6 d6:2  e6 d6 b5 g#5 b5:2 e6:2  c6 e6 c6 a5 e5:2 a5:2  f#5 a5 c6 a5 d6:2 r:2 "
        "e6:3 d6 c6:2 g5:2  eb6:3 d6 c6:2 g5:2  d6:2 b5 a5 f#5:2 d5:2  e5 g#5 b5 d6 e6:2 r:2 "
        "c6:2 b5 a5 g5 a5 c6:2  b5 a5 f#5 a5 d6:2 c6:2  b5:2 g5 d5 g5:2 r:2  r:4 d5 e5 f#5 a5";
    add_line(s, voice::lead, melody, 0.0, 0, 0.6, 0.36f, 0.0f, 0.15f);
    add_line(s, voice::xylophone, melody, 0.0, 0, 1.0, 0.22f, 0.15f, 0.1f);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Voices: laughter and cheering as glottal pulses and breath through vowel formants.

struct vocal {
    double start;   // seconds
    int syllables;
    double period;   // seconds from one syllable to the next
    double voiced;   // part of the period that sounds
    double f0;       // Hz
    float amp;
    float pan;
    double breath;   // loudness of the "h" before each vowel
};

struct formants {
    double hz[3];
    double q[3];
    float gain[3];
};

// Every voice is summed first and the sum filtered once: a filter bank per voice
// would cost ten times as much and sound no different in a crowd.
void render_vocals(stereo& out, const std::vector<vocal>& voices, const formants& vowel, float bed, lcg& rng, int rate)
{
    // The buzz of the vocal folds: harmonics falling 12 dB an octave, up to the sixteenth.
    static const wavetable folds { 1.0f, 0.25f, 0.111f, 0.0625f, 0.04f, 0.0278f, 0.0204f, 0.0156f, 0.0123f, 0.01f,
        0.0083f, 0.0069f, 0.0059f, 0.0051f, 0.0044f, 0.0039f };
    const float* glottis = folds.data();
    std::size_t frames = out.size();
    stereo src(frames);
    for (const vocal& v : voices) {
        auto [gl, gr] = pan_gains(v.pan);
        std::uint32_t phase = 0;
        double onset = v.start;
        for (int k = 0; k < v.syllables; ++k) {
            double along = v.syllables > 1 ? static_cast<double>(k) / (v.syllables - 1) : 0.0;
            double pitch = v.f0 * (1.0 - 0.1 * along) * rng.uniform(0.95, 1.06);
            float amp = v.amp * static_cast<float>((1.0 - 0.55 * along) * rng.uniform(0.75, 1.1));
            double length = v.period * v.voiced * rng.uniform(0.9, 1.1);
            std::size_t s0 = static_cast<std::size_t>(std::max(0.0, onset) * rate);
            std::size_t count = static_cast<std::size_t>(length * rate);
            std::size_t end = s0 < frames ? std::min(count, frames - s0) : 0;
            // Each "ha" starts as breath, turns into the vowel and falls in pitch.
            double base = pitch / rate * phase_unit;
            double u = 0.0, du = 1.0 / std::max<std::size_t>(1, count);
            float breath = static_cast<float>(v.breath);
            for (std::size_t i = 0; i < end; ++i, u += du) {
                float buzz = lookup(glottis, phase);
                phase += static_cast<std::uint32_t>(base * (1.12 - 0.2 * u));
                float voiced = 0.0f;
                if (u >= 0.12) {
                    float w = static_cast<float>((u - 0.12) * (1.0 / 0.88));
                    voiced = w < 0.2f ? w * 5.0f : (1.0f - w) * (1.0f - w) * (1.0f / 0.64f);
                }
                float h = u < 0.06 ? static_cast<float>(u * (1.0 / 0.06))
                                   : std::max(0.0f, 1.0f - static_cast<float>((u - 0.06) * 5.0));
                float x = amp * (buzz * voiced + rng.noise() * (breath * h + 0.15f * voiced));
                src.left[s0 + i] += x * gl;
                src.right[s0 + i] += x * gr;
            }
            onset += v.period * rng.uniform(0.92, 1.08);
        }
    }
    // The murmur of the room under the voices.
    if (bed > 0.0f) {
        for (std::size_t i = 0; i < frames; ++i) {
            src.left[i] += bed * rng.noise();
            src.right[i] += bed * rng.noise();
        }
    }
    // All six filters (three formants, two ears) in one loop: each filter is a chain of
    // dependent operations, and running them side by side lets them overlap.
    const formants& f = vowel;
    std::array<biquad, 3> left { biquad::bandpass(f.hz[0], f.q[0], rate), biquad::bandpass(f.hz[1], f.q[1], rate),
        biquad::bandpass(f.hz[2], f.q[2], rate) };
    std::array<biquad, 3> right = left;
    for (std::size_t i = 0; i < frames; ++i) {
        float l = src.left[i], r = src.right[i];
        out.left[i] += f.gain[0] * left[0].process(l) + f.gain[1] * left[1].process(l) + f.gain[2] * left[2].process(l);
        out.right[i] +=
            f.gain[0] * right[0].process(r) + f.gain[1] * right[1].process(r) + f.gain[2] * right[2].process(r);
    }
}

// Overall loudness over the clip: up in `rise` of it, held to `hold`, then down to nothing.
void swell(stereo& s, double rise, double hold)
{
    std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(n);
        double g;
        if (x < rise) {
            double r = x / rise;
            g = r * r * (3.0 - 2.0 * r);
        } else if (x < hold) {
            g = 1.0;
        } else {
            double r = 1.0 - (x - hold) / (1.0 - hold);
            g = r * std::sqrt(r);
        }
        s.left[i] *= static_cast<float>(g);
        s.right[i] *= static_cast<float>(g);
    }
}

// Vowels between a man's and a woman's, wide enough to suit both: "a" for laughing and
// cheering, "e" for chuckles.
const formants vowel_a = { { 780, 1150, 2600 }, { 4, 6, 8 }, { 1.0f, 0.55f, 0.25f } };
const formants vowel_e = { { 520, 1900, 2700 }, { 4, 7, 8 }, { 1.0f, 0.45f, 0.2f } };

vocal laugher(lcg& rng, double start, double end, double period_lo, double period_hi, double voiced_lo,
    double voiced_hi, double breath_lo, double breath_hi)
{
    vocal v {};
    v.f0 = rng.uniform(0.0, 1.0) < 0.55 ? rng.uniform(105.0, 165.0) : rng.uniform(200.0, 320.0);
    v.start = start;
    v.period = rng.uniform(period_lo, period_hi);
    v.syllables = std::max(2, static_cast<int>((end - start) / v.period));
    v.voiced = rng.uniform(voiced_lo, voiced_hi);
    v.amp = static_cast<float>(rng.uniform(0.5, 1.0));
    v.pan = static_cast<float>(rng.uniform(-0.85, 0.85));
    v.breath = rng.uniform(breath_lo, breath_hi);
    return v;
}

stereo effect_laugh(std::size_t frames, int rate, std::uint32_t seed)
{
    stereo out(frames);
    lcg rng(seed);
    double d = static_cast<double>(frames) / rate;
    std::vector<vocal> voices;
    for (int i = 0; i < 26; ++i) {
        double start = i < 16 ? rng.uniform(0.0, 0.18 * d) : rng.uniform(0.08 * d, 0.45 * d);
        double end = rng.uniform(0.55 * d, 0.95 * d);
        voices.push_back(laugher(rng, start, end, 0.15, 0.24, 0.55, 0.75, 0.4, 0.9));
    }
    render_vocals(out, voices, vowel_a, 0.12f, rng, rate);
    swell(out, 0.1, 0.4);
    fade_out(out, 0.05, rate);
    compress(out, 0.35, 3.0, rate);
    set_level(out, 0.25, 1.3);
    return out;
}

stereo effect_laugh_small(std::size_t frames, int rate, std::uint32_t seed)
{
    stereo out(frames);
    lcg rng(seed);
    double d = static_cast<double>(frames) / rate;
    std::vector<vocal> voices;
    for (int i = 0; i < 4; ++i) {
        double start = i == 0 ? rng.uniform(0.0, 0.05 * d) : rng.uniform(0.0, 0.3 * d);
        double end = rng.uniform(0.5 * d, 0.85 * d);
        voices.push_back(laugher(rng, start, end, 0.12, 0.17, 0.45, 0.6, 0.7, 1.0));
    }
    render_vocals(out, voices, vowel_e, 0.0f, rng, rate);
    swell(out, 0.04, 0.45);
    fade_out(out, 0.05, rate);
    compress(out, 0.35, 3.0, rate);
    set_level(out, 0.2, 1.0);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Applause: many clappers, each a train of short noise bursts through its own hand resonance.

struct applause_shape {
    int clappers;
    double rate_lo, rate_hi;   // claps a second
    double start_spread;       // clappers join within this part of the clip
    double end_lo, end_hi;     // and stop within this part
    float crowd;               // level of the cheering under the claps
    float wash;                // level of the far clapping, too dense to hear one by one
    double rise, hold;         // overall swell
    double rms;                // loudness
};

stereo render_applause(std::size_t frames, int rate, std::uint32_t seed, const applause_shape& shape)
{
    stereo out(frames);
    lcg rng(seed);
    double d = static_cast<double>(frames) / rate;
    static constexpr double bands[4] = { 750.0, 1100.0, 1600.0, 2400.0 };
    std::vector<float> clap;
    for (int c = 0; c < shape.clappers; ++c) {
        // Each pair of hands has its own resonance, place, strength and pace.
        double band = bands[rng.range(0, 4)];
        auto [gl, gr] = pan_gains(static_cast<float>(rng.uniform(-0.9, 0.9)));
        double amp = rng.uniform(0.5, 1.0);
        double tau = rng.uniform(0.004, 0.009);
        double per_second = rng.uniform(shape.rate_lo, shape.rate_hi);
        double start = rng.uniform(0.0, shape.start_spread * d);
        double end = rng.uniform(shape.end_lo * d, shape.end_hi * d);
        float k = static_cast<float>(std::exp(-1.0 / (tau * rate)));
        std::size_t attack = std::max<std::size_t>(1, static_cast<std::size_t>(0.0003 * rate));
        std::size_t length = static_cast<std::size_t>((tau * 6.0 + 0.002) * rate);
        for (double t = start + rng.uniform(0.0, 1.0 / per_second); t < end;
             t += rng.uniform(0.92, 1.08) / per_second) {
            double x = (t - start) / std::max(1e-6, end - start);
            float a = static_cast<float>(amp * (x > 0.7 ? (1.0 - x) / 0.3 : 1.0) * rng.uniform(0.7, 1.1));
            biquad body = biquad::bandpass(band, 1.4, rate);
            one_pole crisp(6000.0, rate);
            clap.assign(length, 0.0f);
            float env = a;
            for (std::size_t i = 0; i < length; ++i) {
                float e = i < attack ? a * static_cast<float>(i + 1) / static_cast<float>(attack) : (env *= k);
                float y = rng.noise() * e;
                clap[i] = body.process(y) + 0.25f * crisp.lowpass(y);
            }
            std::size_t s0 = static_cast<std::size_t>(t * rate);
            mix_clipped(out.left, s0, clap, gl);
            mix_clipped(out.right, s0, clap, gr);
        }
    }
    // The back of the hall: band-limited noise whose loudness flickers like many far hands.
    if (shape.wash > 0.0f) {
        for (std::vector<float>* ch : { &out.left, &out.right }) {
            biquad band = biquad::bandpass(1500.0, 0.7, rate);
            one_pole flicker(25.0, rate);
            for (float& x : *ch) {
                float m = 0.6f + 8.0f * flicker.lowpass(rng.noise());
                x += shape.wash * m * band.process(rng.noise());
            }
        }
    }
    if (shape.crowd > 0.0f) {
        stereo cheer(frames);
        std::vector<vocal> voices;
        for (int i = 0; i < 6; ++i) {
            vocal v {};
            v.f0 = i % 2 == 0 ? rng.uniform(130.0, 190.0) : rng.uniform(260.0, 380.0);
            v.start = rng.uniform(0.02 * d, 0.3 * d);
            v.syllables = 1;
            v.period = rng.uniform(0.5, 0.9);
            v.voiced = 1.0;
            v.amp = static_cast<float>(rng.uniform(0.4, 0.8));
            v.pan = static_cast<float>(rng.uniform(-0.7, 0.7));
            v.breath = 0.3;
            voices.push_back(v);
        }
        render_vocals(cheer, voices, vowel_a, 0.2f, rng, rate);
        for (std::size_t i = 0; i < frames; ++i) {
            out.left[i] += shape.crowd * cheer.left[i];
            out.right[i] += shape.crowd * cheer.right[i];
        }
    }
    swell(out, shape.rise, shape.hold);
    fade_out(out, 0.05, rate);
    compress(out, 0.3, 3.0, rate);
    set_level(out, shape.rms, 2.5);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Short effects.

stereo effect_click(std::size_t frames, int rate, std::uint32_t seed)
{
    stereo out(frames);
    lcg rng(seed);
    const float* table = sine_table();
    one_pole hp(4000.0, rate);
    decay sweep(0.004, rate), ring(0.012, rate), tick(0.0008, rate);
    std::size_t attack = std::max<std::size_t>(1, static_cast<std::size_t>(0.0005 * rate));
    std::uint32_t phase = 0;
    // A short drop in pitch is what makes it a "pop" rather than a beep.
    for (std::size_t n = 0; n < frames; ++n) {
        double amp = (n < attack ? static_cast<double>(n) / attack : 1.0) * ring.next();
        float pop = lookup(table, phase) * static_cast<float>(amp);
        phase += phase_step(900.0 + 1100.0 * sweep.next(), rate);
        float x = pop + 0.15f * hp.highpass(rng.noise()) * static_cast<float>(tick.next());
        out.left[n] = x;
        out.right[n] = x;
    }
    fade_out(out, 0.01, rate);
    set_level(out, 1.0, 0.85);
    return out;
}

// Murmured syllables, one about every tenth of a second, each on its own pitch and vowel.
stereo effect_talk(std::size_t frames, int rate, std::uint32_t seed)
{
    stereo out(frames);
    lcg rng(seed);
    double d = static_cast<double>(frames) / rate;
    int count = std::max(1, static_cast<int>(std::lround(d / 0.095)));
    double slot = d / count;
    double base = rng.uniform(480.0, 560.0);
    static constexpr int steps[6] = { -3, 0, 2, 4, 5, 7 };
    std::vector<float> syllable;
    for (int k = 0; k < count; ++k) {
        double f0 = base * std::pow(2.0, steps[rng.range(0, 6)] / 12.0);
        double rise = k == count - 1 && rng.uniform(0.0, 1.0) < 0.5 ? 1.0 : -1.0;
        std::size_t length = static_cast<std::size_t>(slot * rng.uniform(0.6, 0.78) * rate);
        std::size_t release = std::min(length, static_cast<std::size_t>(0.012 * rate));
        std::size_t attack = std::max<std::size_t>(1, static_cast<std::size_t>(0.005 * rate));
        biquad vowel = biquad::bandpass(rng.uniform(1100.0, 2200.0), 3.0, rate);
        one_pole warm(1200.0, rate);
        syllable.assign(length, 0.0f);
        std::uint32_t phase = 0;
        double step = f0 / rate * phase_unit, dt = f0 / rate, inv_dt = 1.0 / dt;
        for (std::size_t i = 0; i < length; ++i) {
            double u = static_cast<double>(i) / static_cast<double>(length);
            float s = static_cast<float>(blep_pulse(phase, static_cast<std::uint32_t>(0.35 * phase_unit), dt, inv_dt));
            phase += static_cast<std::uint32_t>(step * (1.0 + rise * 0.06 * (u - 0.5)));
            double env = (i < attack ? static_cast<double>(i) / attack : 1.0) * (1.0 - 0.4 * u);
            if (i + release > length)
                env *= static_cast<double>(length - i) / static_cast<double>(release);
            syllable[i] = static_cast<float>(env) * (0.6f * warm.lowpass(s) + 0.8f * vowel.process(s));
        }
        mix_clipped(out, static_cast<std::size_t>(k * slot * rate), syllable, 1.0f, 0.0f);
    }
    fade_out(out, 0.005, rate);
    set_level(out, 1.0, 0.5);
    return out;
}

// The retort's slap: a bright crack, the smack of the hand and a low thump of the body.
stereo effect_slap(std::size_t frames, int rate, std::uint32_t seed)
{
    stereo out(frames);
    lcg rng(seed);
    const float* table = sine_table();
    biquad crack_l = biquad::highpass(2000.0, 0.7, rate), crack_r = biquad::highpass(2000.0, 0.7, rate);
    biquad smack = biquad::bandpass(900.0, 1.5, rate);
    decay crack_env(0.005, rate), smack_env(0.022, rate), thump_env(0.06, rate), sweep(0.02, rate);
    std::size_t attack_n = std::max<std::size_t>(1, static_cast<std::size_t>(0.0004 * rate));
    std::uint32_t phase = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        float attack = n < attack_n ? static_cast<float>(n) / static_cast<float>(attack_n) : 1.0f;
        float crack = static_cast<float>(crack_env.next()) * attack;
        float body = 0.9f * smack.process(rng.noise()) * static_cast<float>(smack_env.next()) * attack;
        float thump = 0.8f * lookup(table, phase) * static_cast<float>(thump_env.next());
        phase += phase_step(70.0 + 90.0 * sweep.next(), rate);
        // Separate noise in each ear widens the crack a little.
        out.left[n] = crack * crack_l.process(rng.noise()) + body + thump;
        out.right[n] = crack * crack_r.process(rng.noise()) + body + thump;
    }
    fade_out(out, 0.03, rate);
    compress(out, 0.3, 3.0, rate);
    set_level(out, 0.2, 0.85);
    return out;
}

void strike(stereo& out, double at, double hz, const std::vector<partial>& partials, float gain, float pan, int rate)
{
    std::vector<float> tone = render_modal(hz, partials, 1.0, 0.0008, 0, 0.0, rate);
    mix_clipped(out, static_cast<std::size_t>(at * rate), tone, gain, pan);
}

stereo effect_money(std::size_t frames, int rate, std::uint32_t seed)
{
    stereo out(frames);
    lcg rng(seed);
    static const std::vector<partial> coin = { { 1.0, 1.0, 0.3 }, { 2.0, 0.35, 0.12 }, { 3.0, 0.18, 0.07 },
        { 4.17, 0.12, 0.04 } };
    static const std::vector<partial> clink = { { 1.0, 1.0, 0.025 }, { 1.51, 0.6, 0.02 }, { 2.33, 0.4, 0.012 } };
    strike(out, 0.0, midi_hz(88), coin, 0.8f, -0.25f, rate);
    strike(out, 0.075, midi_hz(95), coin, 1.0f, 0.25f, rate);
    for (int i = 0; i < 7; ++i) {
        double at = rng.uniform(0.09, 0.38);
        strike(out, at, rng.uniform(3200.0, 6000.0), clink, static_cast<float>(rng.uniform(0.18, 0.3)),
            static_cast<float>(rng.uniform(-0.7, 0.7)), rate);
    }
    fade_out(out, 0.08, rate);
    set_level(out, 1.0, 0.85);
    return out;
}

stereo effect_next_month(std::size_t frames, int rate, std::uint32_t)
{
    stereo out(frames);
    static const std::vector<partial> bell = { { 1.0, 1.0, 0.55 }, { 2.0, 0.4, 0.25 }, { 3.0, 0.2, 0.12 },
        { 5.43, 0.06, 0.05 } };
    static constexpr int pitches[4] = { 84, 88, 91, 96 };
    static constexpr double times[4] = { 0.0, 0.085, 0.17, 0.28 };
    static constexpr float gains[4] = { 0.7f, 0.7f, 0.75f, 0.9f };
    static constexpr float pans[4] = { -0.45f, -0.15f, 0.15f, 0.45f };
    for (int i = 0; i < 4; ++i)
        strike(out, times[i], midi_hz(pitches[i]), bell, gains[i], pans[i], rate);
    strike(out, 0.0, midi_hz(72), bell, 0.3f, 0.0f, rate);
    fade_out(out, 0.35, rate);
    set_level(out, 1.0, 0.85);
    return out;
}

// ---------------------------------------------------------------------------------------------

enum class clip_kind {
    op,
    apart,
    manzaichoice,
    zero,
    click,
    laugh,
    laugh_small,
    money,
    next_month,
    talk,
    slap,
    uke,
    yayauke
};

std::optional<clip_kind> kind_of(std::string_view name)
{
    static const std::pair<std::string_view, clip_kind> names[] = {
        { "bgm_op", clip_kind::op },
        { "bgm_apart", clip_kind::apart },
        { "bgm_manzaichoice", clip_kind::manzaichoice },
        { "bgm_zero", clip_kind::zero },
        { "se_click", clip_kind::click },
        { "se_laugh", clip_kind::laugh },
        { "se_laughsmall", clip_kind::laugh_small },
        { "se_money", clip_kind::money },
        { "se_nextmonth", clip_kind::next_month },
        { "se_talk1", clip_kind::talk },
        { "se_talk2", clip_kind::talk },
        { "se_talk3", clip_kind::talk },
        { "se_tukkomi", clip_kind::slap },
        { "se_uke", clip_kind::uke },
        { "se_yayauke", clip_kind::yayauke },
    };
    for (const auto& [n, k] : names)
        if (n == name)
            return k;
    return std::nullopt;
}

stereo render_effect(clip_kind kind, std::size_t frames, int rate, std::uint32_t seed)
{
    switch (kind) {
    case clip_kind::op:
    case clip_kind::apart:
    case clip_kind::manzaichoice:
    case clip_kind::zero:
        return stereo(frames);
    case clip_kind::click:
        return effect_click(frames, rate, seed);
    case clip_kind::laugh:
        return effect_laugh(frames, rate, seed);
    case clip_kind::laugh_small:
        return effect_laugh_small(frames, rate, seed);
    case clip_kind::money:
        return effect_money(frames, rate, seed);
    case clip_kind::next_month:
        return effect_next_month(frames, rate, seed);
    case clip_kind::talk:
        return effect_talk(frames, rate, seed);
    case clip_kind::slap:
        return effect_slap(frames, rate, seed);
    case clip_kind::uke:
        return render_applause(frames, rate, seed, { 36, 4.0, 6.0, 0.12, 0.6, 0.98, 0.35f, 0.35f, 0.08, 0.55, 0.22 });
    case clip_kind::yayauke:
        return render_applause(frames, rate, seed, { 8, 2.8, 4.2, 0.25, 0.45, 0.9, 0.0f, 0.0f, 0.05, 0.4, 0.18 });
    }
    return stereo(frames);
}

}

std::optional<pcm_clip> synthesize(std::string_view name, double duration_s, int sample_rate)
{
    std::optional<clip_kind> kind = kind_of(name);
    if (!kind || !std::isfinite(duration_s) || duration_s < 0.0 || duration_s > synth_max_seconds
        || sample_rate < synth_min_rate || sample_rate > synth_max_rate)
        return std::nullopt;
    auto frames = static_cast<std::size_t>(std::llround(duration_s * sample_rate));
    switch (*kind) {
    case clip_kind::op:
        return render_song(title_theme(), frames, sample_rate);
    case clip_kind::apart:
        return render_song(apartment_theme(), frames, sample_rate);
    case clip_kind::manzaichoice:
        return render_song(preparation_theme(), frames, sample_rate);
    case clip_kind::zero: {
        pcm_clip silence;
        silence.sample_rate = sample_rate;
        silence.samples.assign(2 * frames, 0);
        return silence;
    }
    default:
        return to_pcm(render_effect(*kind, frames, sample_rate, name_seed(name)), sample_rate);
    }
}

}
