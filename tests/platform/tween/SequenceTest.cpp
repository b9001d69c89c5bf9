/*
 * Plays sequences frame by frame and checks when their tweens and callbacks take effect. Most
 * tests build a timeline, advance the engine with Run and compare the journal, where Note writes
 * each callback's name with the frame it ran in. The order of entries shows the order of
 * callbacks, and the alpha and card members show how far the tweens have come.
 */
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/tween/TweenModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // A frame lasts 0.1 s, so a d of 0.2 spans two frames.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(0.1f);
        }
    }
    // The name is copied into the callback, but the frame number is read when the callback runs.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(engine.GetTime().FrameCount())); };
    }

    // Fade and slide out over d, a callback at d, an interval of d, a callback at 2 d.
    Sequence Removal(float d) {
        Sequence s = tweens.MakeSequence();
        s.AppendCallback(Note("begin"))
            .Append(tweens.To<float>([this] { return alpha; }, [this](const float& a) { alpha = a; }, 0.0f, d)
                        .SetEase(Ease::Linear))
            .Join(tweens.LocalMoveX(card, -100.0f, d).SetEase(Ease::Linear))
            .AppendCallback(Note("moveUp"))
            .AppendInterval(d)
            .AppendCallback(Note("resize"))
            .OnComplete(Note("pool"));
        return s;
    }

    // Declared before the two references, which are initialised from it in declaration order.
    Engine engine;
    TweenModule& tweens = TweenModule::Of(engine);
    GameObject& card = engine.CreateObject("card");
    float alpha = 1.0f;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(SequenceTest, PlaysItsElementsAtTheirTimes) {
    Sequence s = Removal(0.2f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.4f);
    Run(1);
    EXPECT_EQ(journal, std::vector<std::string>{"begin@1"});
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(card.LocalPosition().x, -50.0f, 1e-3f);
    Run(1);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, -100.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "moveUp@2"}));
    Run(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "moveUp@2", "resize@4", "pool@4"}));
    EXPECT_FALSE(s);
}

TEST_F(SequenceTest, KillWithCompletionRunsWhatIsLeftOnceAndInOrder) {
    Sequence s = Removal(0.2f);
    Run(1);
    // Killed in frame 1 of 4: the tweens jump to their ends and the three outstanding callbacks
    // run at once, while "begin" is not repeated.
    s.Kill(true);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, -100.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "moveUp@1", "resize@1", "pool@1"}));
    Run(5);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(SequenceTest, ACallbackMayCompleteItsOwnSequence) {
    Sequence s = tweens.MakeSequence();
    s.AppendCallback([&] { s.Kill(true); }).AppendInterval(1.0f).AppendCallback(Note("later")).OnComplete(Note("done"));
    Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"later@1", "done@1"}));
    // 1.2 s more passes the end of the skipped one-second interval, where a second "later" would
    // show up.
    Run(12);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SequenceTest, LoopsRestartTheTimeline) {
    Sequence s = tweens.MakeSequence();
    s.Append(tweens.LocalMoveX(card, 10.0f, 0.2f).SetEase(Ease::Linear)).AppendCallback(Note("end")).SetLoops(2);
    // 0.3 s is one pass of 0.2 s and half of the next, so x is 5; starting from the reached value
    // would leave it at 10.
    Run(3);
    EXPECT_EQ(journal, std::vector<std::string>{"end@2"});
    EXPECT_NEAR(card.LocalPosition().x, 5.0f, 1e-3f); // second pass, from the start value again
    Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"end@2", "end@4"}));
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 10.0f);
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyRunOrBelongElsewhere) {
    LogCapture log;
    Tween running = tweens.LocalMoveX(card, 10.0f, 1.0f);
    Run(1);
    Sequence s = tweens.MakeSequence();
    s.Append(running);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    EXPECT_TRUE(log.Contains("cannot be added to a sequence"));

    Tween fresh = tweens.Scale(card, {2, 2, 2}, 0.5f);
    Sequence other = tweens.MakeSequence();
    s.Append(fresh);
    other.Append(fresh);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
    Sequence s = Removal(0.2f);
    Run(1);
    EXPECT_TRUE(tweens.IsTweening(&card));
    // Only the slide has the card as its target; the fade was made from a getter and a setter, so
    // the count is 1.
    EXPECT_EQ(tweens.Kill(&card), 1);
    Run(3);
    EXPECT_NEAR(card.LocalPosition().x, -50.0f, 1e-3f); // the slide stopped, the sequence went on
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_EQ(journal.back(), "pool@4");
}
