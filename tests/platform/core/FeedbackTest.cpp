/*
 * Checks the requests for sounds and vibrations that callers make and Take hands over. Requests
 * that could have no effect do not come out, volumes are forced into the range 0 to 1, and taking
 * the requests empties the queue.
 */
#include "platform/core/Feedback.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

using Platform::Feedback;
using Platform::FeedbackRequest;
using Platform::Tone;

TEST(Feedback, TonesThatCannotSoundAreLeftOutAndVolumesClamped) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // The last field is the expected volume: 2.0 becomes 1, while -1.0 and NaN become 0. It is not
    // compared for dropped tones.
    const struct {
        Tone tone;
        bool kept;
        float volume;
    } cases[] = {
        {{880, 0.1f, 0.3f}, true, 0.3f}, {{880, 0.1f, 2.0f}, true, 1.0f}, {{880, 0.1f, -1.0f}, true, 0.0f},
        {{880, 0.1f, nan}, true, 0.0f},  {{0, 0.1f, 0.3f}, false, 0},     {{-5, 0.1f, 0.3f}, false, 0},
        {{nan, 0.1f, 0.3f}, false, 0},   {{880, 0, 0.3f}, false, 0},      {{880, inf, 0.3f}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tone.frequency << " Hz, " << c.tone.seconds << " s, " << c.tone.volume);
        Feedback feedback;
        Platform::LogCapture log;
        feedback.PlayTone(c.tone);
        const auto requests = feedback.Take();
        ASSERT_EQ(requests.size(), c.kept ? 1u : 0u);
        // A dropped tone must leave a log entry; a kept one leaves none, even if its volume was
        // clamped.
        EXPECT_EQ(log.Entries().empty(), c.kept);
        if (c.kept) {
            EXPECT_EQ(requests[0].kind, FeedbackRequest::Kind::Tone);
            EXPECT_EQ(requests[0].tone.volume, c.volume);
        }
    }
}

TEST(Feedback, RequestsComeOutOnceInTheOrderAsked) {
    Feedback feedback;
    feedback.Vibrate(40);
    // A vibration of no length yields no request, hence two results from three calls.
    feedback.Vibrate(0);
    feedback.PlayTone({440, 0.2f, 0.5f});
    const auto requests = feedback.Take();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, FeedbackRequest::Kind::Vibration);
    EXPECT_EQ(requests[0].milliseconds, 40);
    EXPECT_EQ(requests[1].kind, FeedbackRequest::Kind::Tone);
    EXPECT_EQ(requests[1].tone.frequency, 440);
    EXPECT_TRUE(feedback.Take().empty());
}
