/*
 * Checks the tone synthesis as plain sample arrays, without a device, and then the player's
 * behaviour with SDL's audio driver chosen by a hint. The hint applies to the whole process, so
 * the tests that use it set it before they play and set it again at the end. What the player
 * reports is read from a LogCapture made before it.
 */
#include "platform/backends/native/SdlFeedback.h"
#include "platform/core/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

FeedbackRequest ToneRequest() { return {FeedbackRequest::Kind::Tone, Tone{880, 0.1f, 0.3f}, 0}; }

// Until the audio hint is set again, SDL opens audio only with this driver.
void UseAudioDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

} // namespace

TEST(SdlFeedback, ToneSamplesRiseAndFallSoftlyAtTheirPitchAndVolume) {
    const struct {
        Tone tone;
        int rate;
    } cases[] = {{{880, 0.12f, 0.25f}, 48000}, {{440, 0.5f, 1.0f}, 44100}, {{1000, 0.004f, 0.5f}, 48000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tone.frequency);
        const std::vector<float> samples = SdlFeedback::Samples(c.tone, c.rate);
        // The length is the duration times the rate, rounded: 0.12 s at 48000 gives 5760 samples,
        // and 0.004 s gives 192.
        ASSERT_EQ(samples.size(), static_cast<size_t>(std::lround(c.tone.seconds * static_cast<float>(c.rate))));
        // A click is a jump: the first and last samples sit at rest, and no step is larger than
        // the sine's own at full volume.
        const float step = c.tone.volume * 2 * std::sin(3.14159265f * c.tone.frequency / static_cast<float>(c.rate));
        EXPECT_NEAR(samples.front(), 0, 1e-6);
        // The bound is the largest difference between neighbouring samples of a sine, 2 * volume *
        // sin(pi * f / rate). For 880 Hz at volume 0.25 and 48000 samples a second it is about
        // 0.029.
        EXPECT_LE(std::fabs(samples.back()), step);
        float peak = 0;
        int crossings = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            // The factor 1.001 leaves room for float rounding.
            EXPECT_LE(std::fabs(samples[i] - samples[i - 1]), step * 1.001f) << "sample " << i;
            peak = std::max(peak, std::fabs(samples[i]));
            crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
        }
        EXPECT_LE(peak, c.tone.volume);
        // The 4 ms tone is just four cycles long, so it is not held to a full peak or to a count
        // of crossings.
        if (c.tone.seconds > 0.05f) {
            EXPECT_GT(peak, c.tone.volume * 0.99f);
            // A sine crosses zero twice a cycle: 880 Hz for 0.12 s gives about 211 crossings.
            EXPECT_NEAR(crossings, 2 * c.tone.frequency * c.tone.seconds, 2) << "the pitch";
        }
    }
}

TEST(SdlFeedback, WithoutAnAudioDeviceTheFirstToneSaysSoOnceAndTonesStaySilent) {
    UseAudioDriver("no-such-driver");
    LogCapture log;
    {
        SdlFeedback feedback;
        feedback.Play(ToneRequest());
        feedback.Play(ToneRequest());
        EXPECT_FALSE(feedback.AudioOpen());
    }
    // Two failed tones, one entry. The player is already destroyed here, so a message from its
    // destructor would be counted too.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("No sound"), std::string::npos) << log.Entries()[0].text;
    UseAudioDriver("");
}

TEST(SdlFeedback, OpensAudioAtTheFirstToneAndSaysOnceThatThereIsNoVibration) {
    // SDL's dummy driver opens without any sound hardware and discards what is played.
    UseAudioDriver("dummy");
    LogCapture log;
    SdlFeedback feedback;
    EXPECT_FALSE(feedback.AudioOpen()) << "nothing opens before a tone";
    feedback.Play({FeedbackRequest::Kind::Vibration, {}, 40});
    feedback.Play({FeedbackRequest::Kind::Vibration, {}, 40});
    EXPECT_FALSE(feedback.AudioOpen());
    feedback.Play(ToneRequest());
    EXPECT_TRUE(feedback.AudioOpen());
    // The one entry comes from two vibration requests and a tone, so neither the repeat nor the
    // successful opening may log anything.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Message);
    EXPECT_NE(log.Entries()[0].text.find("vibration"), std::string::npos);
    UseAudioDriver("");
}

} // namespace Platform
