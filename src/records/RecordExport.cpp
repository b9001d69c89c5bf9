/*
 * Turns measure records into text for use outside the app: a CSV document, a one-line message and
 * a dated file name. AppendRow gathers a record's fields as plain strings and passes each through
 * AppendField, which alone decides on quoting, so the helpers before it return unquoted text. Each
 * angle goes out twice, as a bare number from Degrees and as the readout PiecePaper gives. No
 * state is kept between calls.
 */
#include "records/RecordExport.h"

#include "platform/json/ShortestNumber.h"
#include "records/PiecePaper.h"
#include "sensing/LevelManager.h"

#include <cmath>
#include <cstdio>

namespace RecordExport {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";

// A field as RFC 4180 writes it: in quotes, with quotes doubled, where it needs them.
void AppendField(std::string& out, std::string_view field) {
    // A field without special characters is copied as it is, so an empty one stays empty between
    // its commas. The text a "b", c becomes "a ""b"", c".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// Spreadsheets run a cell that starts like a formula; an apostrophe makes it text.
std::string AsText(std::string_view note) {
    // The empty check must come first, because front() needs at least one character. The
    // apostrophe is added before AppendField sees the note, so =1,2 ends up as "'=1,2" with the
    // quotes around both.
    const bool formula = !note.empty() && std::string_view("=+-@\t\r").find(note.front()) != std::string_view::npos;
    return formula ? "'" + std::string(note) : std::string(note);
}

std::string Degrees(float degree) {
    if (!std::isfinite(degree)) {
        return {};
    }
    char digits[32];
    // The second value marks where the written digits end, so the buffer needs no terminating
    // zero.
    return {digits, Platform::WriteShortest(digits, digits + sizeof digits, degree)};
}

std::string IsoDate(const MeasureRecord& r) {
    char out[48];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d", r.year, r.month, r.day, r.hour, r.minute);
    return out;
}

std::string UnitSign(const MeasureRecord& record) { return LevelManager::GetUnitSuffix(record.unit); }

// The readout as the card shows it, with the unit's sign where the card shows it apart.
std::string ShownWithUnit(float degree, const MeasureRecord& record) {
    std::string text = PiecePaper::ReadoutText(degree, record);
    if (record.unit != SlopeUnit::Degree && !std::isnan(degree)) {
        text += " " + UnitSign(record);
    }
    return text;
}

void AppendRow(std::string& out, const MeasureRecord& r) {
    // The order must match CsvHeader column by column; nothing checks it, so a new field has to be
    // added in both places.
    const std::string fields[] = {
        IsoDate(r),
        Degrees(r.var1),
        Degrees(r.var2),
        Degrees(r.var3),
        PiecePaper::ReadoutText(r.var1, r),
        PiecePaper::ReadoutText(r.var2, r),
        PiecePaper::ReadoutText(r.var3, r),
        UnitSign(r),
        AsText(r.text),
        r.held ? "true" : "false",
    };
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendField(out, fields[i]);
    }
    out += kRowEnd;
}

} // namespace

std::string ToCsv(const std::vector<MeasureRecordRef>& records) {
    std::string out(kByteOrderMark);
    out += CsvHeader;
    out += kRowEnd;
    for (const MeasureRecordRef& record : records) {
        AppendRow(out, *record);
    }
    return out;
}

std::string ShareLine(const MeasureRecord& r) {
    std::string line = ShownWithUnit(r.var1, r) + " · " + ShownWithUnit(r.var2, r) + " · " + ShownWithUnit(r.var3, r) +
                       " — " + PiecePaper::DateText(r);
    if (!r.text.empty()) {
        std::string note = r.text;
        // Each character is replaced by itself, so a CRLF pair becomes two spaces. The loop works
        // on a copy and leaves the record's own note alone.
        for (char& c : note) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        line += " — " + note;
    }
    return line;
}

std::string FileName(const Platform::DateTime& now, std::string_view extension) {
    char out[64];
    std::snprintf(out, sizeof out, "spirit-level-readings-%04d-%02d-%02d.", now.year, now.month, now.day);
    return out + std::string(extension);
}

} // namespace RecordExport
