/*
 * Checks the script parser on one well-formed script and on a table of malformed ones. Parse
 * returns a value that tests true on success; on failure it fills the error text, which must name
 * the offending line.
 */
#include "app/runner/Script.h"

#include <gtest/gtest.h>

#include <string>

using App::Script;
using Kind = App::ScriptAction::Kind;

TEST(Script, ParsesEveryActionInTimeOrder) {
    const std::string text("# warm up\n"
                           "0.5 tap saveButton\n"
                           "0.2 pose -0.5 0 -0.866\n"
                           "\n"
                           "1 type a note with spaces\n"
                           "1.5 screenshot shots/after save.png\n"
                           "2 layout\n"
                           "2 back\n"
                           "2.5 enter\n"
                           "3 quit\n");
    std::string error;
    auto script = Script::Parse(text, error);
    // ASSERT rather than EXPECT, since the lines below dereference the script.
    ASSERT_TRUE(script) << error;
    // Ten lines less the comment and the blank one leave eight actions.
    ASSERT_EQ(script->actions.size(), 8u);
    // The pose at 0.2 is written after the tap at 0.5, so finding it first shows that actions are
    // sorted by time.
    EXPECT_EQ(script->actions[0].kind, Kind::Pose);
    EXPECT_FLOAT_EQ(script->actions[0].pose.x, -0.5f);
    EXPECT_EQ(script->actions[1].argument, "saveButton");
    // Spaces stay part of the argument here and in the screenshot's path, whereas tap refuses a
    // second word.
    EXPECT_EQ(script->actions[2].argument, "a note with spaces");
    EXPECT_EQ(script->actions[3].argument, "shots/after save.png");
    EXPECT_EQ(script->actions[4].kind, Kind::Layout);
    EXPECT_EQ(script->actions[5].kind, Kind::Back); // equal times keep their order
    EXPECT_EQ(script->actions[6].kind, Kind::Enter);
    EXPECT_DOUBLE_EQ(script->LastTime(), 3.0);
}

TEST(Script, MalformedLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"soon tap x\n", "line 1"},
        {"1 jump\n", "line 1: unknown action \"jump\""},
        {"1 pose 1 2\n", "line 1"},
        {"0 back\n1 tap\n", "line 2"},
        {"1 tap two words\n", "line 1"},
        {"1 quit now\n", "line 1"},
        {"-1 back\n", "line 1"},
        {"1 pose 0 0 -1 4\n", "line 1"},
        {"1 enter now\n", "line 1"},
        {"1 key\n", "line 1: key needs one key name"},
        {"1 key up\n", "line 1: key needs one key name"},
        {"1 key L T\n", "line 1: key needs one key name"},
        // A number is a whole field: nothing runs into it.
        {"0.5tap x\n", "line 1: expected a time"},
        {"0 pose 0 0 -1x\n", "line 1: pose needs three numbers"},
        // Found by fuzzing: finite as doubles, far beyond any accelerometer (or infinite as floats).
        {"# a cript\n5 pose 0 -0.5 -8660254\n", "line 2: pose X Y Z must be numbers within 1000 g"},
        {"0 pose 0 -0.86602e+54 -1\n", "line 1: pose X Y Z must be numbers within 1000 g"},
        {"0 drag layout 1e39 0 1\n", "line 1: drag's DX and DY must be finite"},
        {"0 drag layout 1 0 1e300\n", "line 1: drag's DX and DY must be finite pixels and SECONDS at most 10000000"},
        {"1e300 back\n", "line 1: expected a time from 0 to 10000000 seconds first, got \"1e300 back\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
        // A substring search, so rows that give only a line number leave the wording open.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
