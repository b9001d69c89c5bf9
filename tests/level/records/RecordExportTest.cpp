/*
 * Pins down the exact text that records turn into as CSV, as a line to share and as a file name.
 * Record builds one fixed reading whose values show rounding and sign handling, and Row cuts the
 * CSV down to that record's line so that a test can compare it whole.
 */
#include "records/RecordExport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

MeasureRecordRef Record(std::string note, SlopeUnit unit = SlopeUnit::Degree) {
    auto record = std::make_shared<MeasureRecord>();
    // 15 and 15.002 look alike in degrees with one decimal but differ in mm/m, as 267.9 and 268.0.
    // The -0.25 shows as 0.3, rounded and without its sign.
    record->var1 = 15.0f;
    record->var2 = -0.25f;
    record->var3 = 15.002f;
    record->year = 2026;
    record->month = 3;
    record->day = 5;
    record->hour = 9;
    record->minute = 7;
    record->text = std::move(note);
    record->unit = unit;
    return record;
}

// The CSV of one record without the byte order mark and the header row.
std::string Row(const MeasureRecordRef& record) {
    const std::string csv = RecordExport::ToCsv({record});
    // Skips the 3 bytes of the byte order mark, the header and the 2 bytes of its line end.
    return csv.substr(3 + RecordExport::CsvHeader.size() + 2);
}

} // namespace

TEST(RecordExport, CsvStartsWithByteOrderMarkAndHeader) {
    EXPECT_EQ(RecordExport::ToCsv({}), "\xEF\xBB\xBF" + std::string(RecordExport::CsvHeader) + "\r\n");
}

TEST(RecordExport, CsvRowsQuoteWhatNeedsQuotingAndDisarmFormulas) {
    // The raw angles come first, then the same three as the card shows them. The raw -0.25 gets no
    // apostrophe, unlike a note that starts with a minus.
    const std::string values = "2026-03-05T09:07,15,-0.25,15.002,15.0°,0.3°,15.0°,°,";
    const struct {
        std::string note, field;
    } cases[] = {
        {"Kitchen shelf", "Kitchen shelf"},
        {"left, right", "\"left, right\""},
        {"a \"true\" edge", "\"a \"\"true\"\" edge\""},
        {"two\nlines", "\"two\nlines\""},
        {"Кухня 🙂", "Кухня 🙂"},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1", "'+1"},
        {"-2 mm", "'-2 mm"},
        {"@home", "'@home"},
        {"=1,2", "\"'=1,2\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Row(Record(c.note)), values + c.field + ",false\r\n") << c.note;
    }
}

TEST(RecordExport, CsvShowsEachRecordInItsOwnUnitAndMarksHeldAndMissingAngles) {
    MeasureRecordRef record = Record("", SlopeUnit::Percent);
    record->var1 = std::numeric_limits<float>::quiet_NaN();
    record->format = "F2";
    record->held = true;
    // A NaN leaves the raw field empty and shows as a dash. The others are tangents in percent:
    // tan(0.25°) gives 0.44.
    EXPECT_EQ(Row(record), "2026-03-05T09:07,,-0.25,15.002,\u2013,0.44,26.80,%,,true\r\n");
}

TEST(RecordExport, ShareLineShowsTheCardOnOneLine) {
    EXPECT_EQ(RecordExport::ShareLine(*Record("Kitchen shelf")),
              "15.0° · 0.3° · 15.0° — 5/3/2026 9:07 — Kitchen shelf");
    EXPECT_EQ(RecordExport::ShareLine(*Record("")), "15.0° · 0.3° · 15.0° — 5/3/2026 9:07");
    EXPECT_EQ(RecordExport::ShareLine(*Record("two\nlines", SlopeUnit::MillimeterPerMeter)),
              "267.9 mm/m · 4.4 mm/m · 268.0 mm/m — 5/3/2026 9:07 — two lines");
}

TEST(RecordExport, FileNameCarriesTheDate) {
    EXPECT_EQ(RecordExport::FileName({2026, 12, 5, 23, 59}, "csv"), "spirit-level-readings-2026-12-05.csv");
}
