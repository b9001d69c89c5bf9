/*
 * Checks how the record store keeps its list as JSON text under one settings key, and what it
 * makes of older, damaged or odd content found there. The fixture owns the settings, and Start
 * builds a new scene over them, so calling it again acts as a restart. A test usually writes
 * through save or straight into the settings, restarts, and then compares the static Records list
 * with the stored text. Records shows what the store holds in memory, while Stored parses what was
 * really written.
 */
#include "records/SaveManager.h"

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/json/JsonText.h"
#include "sensing/LevelManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace Platform;

namespace {

// An app's settings store that outlives its scenes, so that a test can restart the store.
class RecordStoreTest : public ::testing::Test {
protected:
    // A new scene with a record store over the same settings, as a restart gives.
    SaveManager& Start() {
        // Replacing the engine ends the previous scene, so a store reference from an earlier Start
        // must not be used after this.
        engine = std::make_unique<Engine>();
        engine->SetSettingsStore(std::make_unique<SharedStore>(settings));
        engine->Build([&] { store = &engine->CreateObject("Services").AddComponent<SaveManager>(); });
        return *store;
    }
    MeasureRecordRef Record(float var1, std::string text = {}) {
        // All fields but var1 and the text are fixed. The unit and format come from the
        // constructor, so they depend on what is in force at the call.
        auto r = std::make_shared<MeasureRecord>(var1, 2.5f, 3.25f, 90.0f, DateTime{2024, 3, 5, 9, 7}, "");
        r->text = std::move(text);
        return r;
    }
    std::vector<std::string> DamagedKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : settings.Values()) {
            if (key.starts_with("local_save.damaged-")) {
                keys.push_back(key);
            }
        }
        return keys;
    }
    // Parsing throws when the stored text is not valid JSON, which fails the test that asked for
    // it.
    nlohmann::json Stored() const { return nlohmann::json::parse(settings.GetString("local_save")); }
    std::vector<float> StoredVar1() const {
        std::vector<float> out;
        // Kept in a local so that the document outlives the loop; iterating over a member of the
        // temporary would leave a dangling reference.
        const nlohmann::json stored = Stored();
        for (const auto& r : stored["records"]) {
            out.push_back(r["var1"].get<float>());
        }
        return out;
    }
    static std::vector<float> Var1s() {
        std::vector<float> out;
        for (const auto& r : SaveManager::Records()) {
            out.push_back(r->var1);
        }
        return out;
    }

    // Forwards to the test's store, which the engine does not own.
    struct SharedStore : SettingsStore {
        explicit SharedStore(MemorySettingsStore& s) : inner(s) {}
        int GetInt(std::string_view k, int d) const override { return inner.GetInt(k, d); }
        float GetFloat(std::string_view k, float d) const override { return inner.GetFloat(k, d); }
        std::string GetString(std::string_view k, std::string_view d) const override { return inner.GetString(k, d); }
        bool SetInt(std::string_view k, int v) override { return inner.SetInt(k, v); }
        bool SetFloat(std::string_view k, float v) override { return inner.SetFloat(k, v); }
        bool SetString(std::string_view k, std::string_view v) override { return inner.SetString(k, v); }
        bool HasKey(std::string_view k) const override { return inner.HasKey(k); }
        bool DeleteKey(std::string_view k) override { return inner.DeleteKey(k); }
        std::vector<std::string> Keys(std::string_view p) const override { return inner.Keys(p); }
        MemorySettingsStore& inner;
    };

    // Declared before the engine and so destroyed after it, because the engine's forwarder holds a
    // reference to these settings.
    MemorySettingsStore settings;
    std::unique_ptr<Engine> engine;
    SaveManager* store = nullptr;
};

} // namespace

TEST_F(RecordStoreTest, SavesNewestFirstWithEveryMemberInOrderAndReadsThemBack) {
    SaveManager& records = Start();
    EXPECT_TRUE(SaveManager::Records().empty());
    EXPECT_FALSE(settings.HasKey("local_save")) << "an empty store is written only at the first change";
    records.save(Record(1.0f), "first");
    const nlohmann::json one = Stored();
    EXPECT_EQ(one["version"], 1);
    std::vector<std::string> members;
    // The plain json type sorts its members by name; ordered_json keeps them in the order of the
    // text, which is what is checked here.
    const auto ordered = nlohmann::ordered_json::parse(settings.GetString("local_save"));
    for (const auto& [name, value] : ordered["records"][0].items()) {
        members.push_back(name);
    }
    EXPECT_EQ(members, (std::vector<std::string>{"var1", "var2", "var3", "rot", "day", "month", "year", "hour",
                                                 "minute", "text", "layoutIndex", "unit", "format", "held"}));
    // This works because no value in the one record stored so far contains a space.
    EXPECT_EQ(settings.GetString("local_save").find(' '), std::string::npos) << "compact";
    records.save(Record(2.0f), "second");
    EXPECT_EQ(Var1s(), (std::vector<float>{2.0f, 1.0f}));
    EXPECT_EQ(StoredVar1(), (std::vector<float>{2.0f, 1.0f}));

    Start();
    ASSERT_EQ(SaveManager::Records().size(), 2u);
    // The first record saved is now the last of the two, as the newest comes first.
    const MeasureRecord& back = *SaveManager::Records()[1];
    EXPECT_EQ(back.text, "first");
    EXPECT_EQ((std::vector<int>{back.day, back.month, back.year, back.hour, back.minute}),
              (std::vector<int>{5, 3, 2024, 9, 7}));
    EXPECT_EQ(back.var3, 3.25f);
}

TEST_F(RecordStoreTest, FloatsReadBackBitExact) {
    SaveManager& records = Start();
    // A fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-90.0f, 90.0f);
    std::vector<float> saved;
    for (int i = 0; i < 200; ++i) {
        // Inserted at the front to mirror the store's order, newest first.
        saved.insert(saved.begin(), angle(random));
        records.save(Record(saved.front()), "");
    }
    // Values that a short decimal form would lose: the float just above 0.1f, the smallest
    // subnormal and negative zero.
    for (const float odd : {std::nextafter(0.1f, 1.0f), std::numeric_limits<float>::denorm_min(), -0.0f}) {
        records.save(Record(odd), "");
        saved.insert(saved.begin(), odd);
    }
    Start();
    const std::vector<float> back = Var1s();
    ASSERT_EQ(back.size(), saved.size());
    // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::memcmp(back.data(), saved.data(), back.size() * sizeof(float)), 0);
}

TEST_F(RecordStoreTest, RemoveAndClearRewriteTheListAndTellSubscribers) {
    SaveManager& records = Start();
    for (int i = 0; i < 5; ++i) {
        records.save(Record(static_cast<float>(i)), "");
    }
    std::vector<const MeasureRecord*> removed;
    int cleared = 0;
    // Subscribed under the fixture as the key. The lambdas refer to locals of this test, so both
    // are taken off again at its end.
    records.onRemove.Add(this, [&](const MeasureRecordRef& r) { removed.push_back(r.get()); });
    records.onClear.Add(this, [&] { ++cleared; });

    // Held as a shared reference, so the record stays alive after its removal and its address can
    // be compared below.
    const MeasureRecordRef middle = SaveManager::Records()[2];
    records.remove(middle);
    EXPECT_EQ(Var1s(), (std::vector<float>{4, 3, 1, 0}));
    EXPECT_EQ(StoredVar1(), (std::vector<float>{4, 3, 1, 0}));
    // Another instance's copy of a record (equal fields) removes it, as stored.
    const auto twin = std::make_shared<MeasureRecord>(*SaveManager::Records()[0]);
    records.remove(twin);
    EXPECT_EQ(Var1s(), (std::vector<float>{3, 1, 0}));
    EXPECT_EQ(StoredVar1(), (std::vector<float>{3, 1, 0}));
    const auto stranger = Record(42.0f);
    records.remove(stranger); // in no list: nothing goes, still told
    EXPECT_EQ(Var1s().size(), 3u);
    // Subscribers get the very object passed to remove: for the twin that is the copy, not the
    // stored record it matched.
    EXPECT_EQ(removed, (std::vector<const MeasureRecord*>{middle.get(), twin.get(), stranger.get()}));

    records.Clear();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(SaveManager::Records().empty());
    EXPECT_EQ(Stored()["records"], nlohmann::json::array());
    records.onRemove.Remove(this);
    records.onClear.Remove(this);
}

TEST_F(RecordStoreTest, ConvertsTheOlderFormOnceAheadOfTheList) {
    settings.SetString("local_save", R"({"version":1,"records":[{"var1":9,"text":"json"}]})");
    // The older form keeps a count here and each field under a key of its own, such as key0var1.
    // With a count of 3 the indices are 0, 1 and 2.
    settings.SetInt("last_save", 3);
    for (int n : {0, 2}) {
        const std::string key = "key" + std::to_string(n);
        settings.SetFloat(key + "var1", static_cast<float>(n) + 0.5f);
        settings.SetInt(key + "day", 10 + n);
        settings.SetString(key + "text", "old " + std::to_string(n));
    }
    settings.SetString("key1text", ""); // a record with every other field missing
    LogCapture log;
    Start();
    EXPECT_EQ(log.Count("Save migration:3"), 1);
    // The highest old index comes first, so the converted records run 2, 1, 0, followed by the one
    // already in the list. Record 1 has no var1 and gets 1000.
    EXPECT_EQ(Var1s(), (std::vector<float>{2.5f, 1000.0f, 0.5f, 9.0f}));
    const MeasureRecord& missing = *SaveManager::Records()[1];
    EXPECT_EQ((std::vector<int>{missing.day, missing.minute, missing.layoutIndex}), (std::vector<int>{1000, 1000, 1}));
    EXPECT_EQ(missing.format, "F1");
    EXPECT_EQ(missing.rot, 1000.0f);
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(SaveManager::Records()[0]->text, "old 2");
    // With the count gone, the next start finds nothing to convert; if it stayed, the old records
    // would be added again.
    EXPECT_FALSE(settings.HasKey("last_save"));
    EXPECT_EQ(StoredVar1(), Var1s());

    log.Clear();
    Start();
    EXPECT_EQ(Var1s().size(), 4u) << "converted once";
    EXPECT_FALSE(log.Contains("Save migration"));
}

TEST_F(RecordStoreTest, MissingMembersTakeTheDefaultsAndUnknownOnesAreIgnored) {
    settings.SetString("local_save", R"({"version":3,"extra":true,"records":[{"var1":1e0,"day":5.0,"comment":"x"}]})");
    // The save forces a rewrite, so that the version can be checked afterwards, and pushes the
    // loaded record to index 1.
    Start().save(Record(0.0f), "");
    const MeasureRecord& r = *SaveManager::Records()[1];
    EXPECT_EQ(r.var1, 1.0f);
    // 5.0 is accepted for an integer member because it has no fraction; a value such as 2.5 is
    // not.
    EXPECT_EQ(r.day, 5);
    EXPECT_EQ(r.layoutIndex, 1);
    EXPECT_EQ(r.unit, SlopeUnit::Degree);
    EXPECT_EQ(r.format, "F1");
    EXPECT_FALSE(r.held) << "a record from before the hold was live";
    EXPECT_EQ(Stored()["version"], 3) << "a loaded store keeps its version";
}

TEST_F(RecordStoreTest, HeldIsReadBackAndAnythingButABooleanReadsAsLive) {
    settings.SetString("local_save",
                       R"({"records":[{"var1":1,"held":true},{"var1":2,"held":1},{"var1":3,"held":false}]})");
    LogCapture log;
    SaveManager& records = Start();
    const auto held = [] {
        std::vector<bool> out;
        for (const auto& r : SaveManager::Records()) {
            out.push_back(r->held);
        }
        return out;
    };
    EXPECT_EQ(held(), (std::vector<bool>{true, false, false}));
    // Only the number 1 is reported; a proper false gives no message.
    EXPECT_EQ(log.Count("A saved reading's \"held\" is not true or false; it keeps its default"), 1);
    MeasureRecordRef taken = Record(4.0f);
    taken->held = true;
    records.save(taken, "");
    Start();
    EXPECT_EQ(held(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(RecordStoreTest, NotesAreCleanedAndSurviveARestart) {
    SaveManager& records = Start();
    struct Case {
        std::string typed;
        std::string stored;
    };
    // In order: quotes, backslash and newline survive; a stray byte becomes U+FFFD while the
    // bracket after it stays; tab, carriage return, escape and bell go but the newline stays; and
    // long notes are cut to the limit, also when a two-byte character comes last.
    const Case cases[] = {
        {"say \"hi\" \\ back\nslash ż", "say \"hi\" \\ back\nslash ż"},
        {"bad \xC3( byte", "bad \xEF\xBF\xBD( byte"},
        {"tab\there\r\n\x1b[0m bell\x07", "tabhere\n[0m bell"},
        {std::string(300, 'a'), std::string(SaveManager::MaxNoteLength, 'a')},
        {std::string(300, 'x') + "\xC5\xBC", std::string(SaveManager::MaxNoteLength, 'x')},
    };
    for (const Case& c : cases) {
        records.save(Record(0), c.typed);
    }
    Start();
    const auto& back = SaveManager::Records();
    ASSERT_EQ(back.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The list is newest first, so case i is found counting from the end.
        EXPECT_EQ(back[std::size(cases) - 1 - i]->text, cases[i].stored) << i;
    }
}

TEST_F(RecordStoreTest, ADamagedListIsKeptAsideNeverOverwrittenAndTheAppStarts) {
    const std::string record = R"({"var1":4,"text":"kept"})";
    struct Case {
        const char* name;
        std::string text;
        size_t readable; // records still in the list
    };
    // The fourth case still yields its one sound record, yet the whole original text must be set
    // aside too, since the rewritten list no longer holds the odd element.
    const Case cases[] = {
        {"not JSON", "{\"version\":1,\"records\":[{\"var1\":4", 0},
        {"not an object", "[" + record + "]", 0},
        {"records not a list", R"({"version":1,"records":{"var1":4}})", 0},
        {"an element not an object", R"({"version":1,"records":[7,)" + record + "]}", 1},
        {"nested too deep", R"({"records":[{"text":)" + std::string(80, '[') + std::string(80, ']') + "}]}", 0},
    };
    for (const Case& c : cases) {
        // Assigned in place: the previous engine still refers to this object, and each case has to
        // start without keys left by the one before.
        settings = MemorySettingsStore();
        settings.SetString("local_save", c.text);
        LogCapture log;
        SaveManager& records = Start();
        EXPECT_EQ(SaveManager::Records().size(), c.readable) << c.name;
        records.save(Record(1), "new");
        // Each Start is followed by a save, because the damaged text is set aside at a write. The
        // second save must not add another damaged key.
        Start().save(Record(2), "newer"); // a restart finds the new list sound

        const std::vector<std::string> damaged = DamagedKeys();
        ASSERT_EQ(damaged.size(), 1u) << c.name;
        EXPECT_EQ(settings.GetString(damaged[0]), c.text) << c.name << ": kept byte for byte";
        EXPECT_TRUE(log.Contains("kept under \"" + damaged[0] + "\"")) << c.name;
        // The readable records plus the two saved here, which also shows that the second start
        // read back the first one's list.
        EXPECT_EQ(SaveManager::Records().size(), c.readable + 2) << c.name;
    }
}

TEST_F(RecordStoreTest, ASecondDamageInTheSameMinuteGetsAKeyOfItsOwn) {
    settings.SetString("local_save", "first damage");
    Start().save(Record(1), "");
    // Written past the running store, as if the text had been damaged between two runs. A shared
    // key would let this text replace the first one.
    settings.SetString("local_save", "second damage");
    Start().save(Record(2), "");
    std::vector<std::string> kept;
    for (const std::string& key : DamagedKeys()) {
        kept.push_back(settings.GetString(key));
    }
    // Sorted by content, so the check does not depend on how the two keys are named or ordered.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(RecordStoreTest, AnAngleThatIsNoNumberIsStoredAsNullAndReadBackAsOne) {
    SaveManager& records = Start();
    auto odd = Record(std::numeric_limits<float>::quiet_NaN(), "odd");
    odd->rot = std::numeric_limits<float>::quiet_NaN();
    records.save(Record(1.0f), "before");
    records.save(odd, "odd");
    // JSON has no NaN, so null stands for it in the text.
    EXPECT_TRUE(Stored()["records"][0]["var1"].is_null());
    EXPECT_TRUE(Stored()["records"][0]["rot"].is_null());

    LogCapture log;
    Start();
    ASSERT_EQ(SaveManager::Records().size(), 2u);
    const MeasureRecord& back = *SaveManager::Records()[0];
    EXPECT_TRUE(std::isnan(back.var1));
    EXPECT_TRUE(std::isnan(back.rot));
    EXPECT_EQ(back.var2, 2.5f);
    EXPECT_EQ(back.text, "odd");
    EXPECT_EQ(SaveManager::Records()[1]->text, "before");
    EXPECT_TRUE(log.Entries().empty()) << "a NaN reading is no damage";
}

TEST_F(RecordStoreTest, LoadsTheUnitAndFormatAtCreation) {
    settings.SetInt("SlopeUnit", static_cast<int>(SlopeUnit::Percent));
    settings.SetString("DisplayFormat", "F2");
    Start();
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::Percent);
    EXPECT_EQ(LevelManager::DisplayFormat(), "F2");
    // Created only after Start, since the constructor reads the unit and format that the store has
    // just loaded.
    const auto r = Record(0);
    EXPECT_EQ(r->unit, SlopeUnit::Percent) << "a new record takes the unit in force";
    EXPECT_EQ(r->format, "F2");
}

TEST_F(RecordStoreTest, AMemberOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    // Each member fails in its own way: an array, a word, a fraction, a number beyond int, a
    // number for text, an object, and 1e39, which is above the largest float of about 3.4e38. Only
    // unit, format and minute are usable.
    settings.SetString("local_save", R"({"records":[{"var1":[1,{"a":2}],"day":"five","month":2.5,"year":1e12,"unit":1,)"
                                     R"("text":7,"format":"F2","hour":{"h":1},"minute":30,"var2":1e39}]})");
    LogCapture log;
    Start();
    ASSERT_EQ(SaveManager::Records().size(), 1u);
    const MeasureRecord& r = *SaveManager::Records()[0];
    // An angle that cannot be read becomes NaN, while the date members fall back to 0.
    EXPECT_TRUE(std::isnan(r.var1)) << "no reading: a dash, not 0.0°";
    EXPECT_TRUE(std::isnan(r.var2)) << "beyond a float's range";
    EXPECT_EQ((std::vector<int>{r.day, r.month, r.year, r.hour, r.minute}), (std::vector<int>{0, 0, 0, 0, 30}));
    EXPECT_EQ(r.unit, SlopeUnit::Percent);
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.format, "F2");
    EXPECT_EQ(log.Count("A saved reading's \"day\" is not a number; it keeps its default"), 1);
    // Nested values get a different message from single values of the wrong type, as with "day"
    // above.
    EXPECT_EQ(log.Count("A saved reading's \"var1\" is not a single value; it keeps its default"), 1);
    EXPECT_TRUE(DamagedKeys().empty()) << "nothing is set aside before a write";
}

TEST_F(RecordStoreTest, TheTextIsWhatTheJsonDocumentWriterGives) {
    SaveData data;
    // The notes and numbers are those on which two writers could differ: escapes, a control
    // character, a broken UTF-8 byte, float digits, a subnormal and NaN.
    for (const char* note : {"plain", "quote \" back \\ line\nfeed\ttab \x01", "bad \xC3( ż"}) {
        auto r = std::make_shared<MeasureRecord>();
        r->text = note;
        r->var1 = 0.1f;
        r->var2 = -1234.5678f;
        r->var3 = std::numeric_limits<float>::denorm_min();
        r->rot = std::numeric_limits<float>::quiet_NaN();
        data.records.push_back(r);
    }
    Json array = Json::array();
    for (const auto& r : data.records) {
        array.push_back(JsonSerializer::ToJson(*r));
    }
    const Json document{{"version", 1}, {"records", array}};
    // ToText and the generic document route must agree byte for byte, including member order and
    // number format; a member added to one has to be added to the other.
    EXPECT_EQ(data.ToText(), JsonText::Dump(document));
}
