/*
 * Parses a recording into rows and plays them back against a running clock. Parse reads the whole
 * stream and gives up at the first bad line, so a source it returns holds only finite, plausible
 * accelerations at times that never decrease. Advance relies on that order: it moves a cursor
 * forward through the rows and never back, so a recording plays once and then yields nothing.
 */
#include "platform/sensors/ReplaySource.h"

#include "platform/core/TextLines.h"
#include "platform/core/Utf8.h"

#include <cmath>
#include <iterator>
#include <sstream>

namespace Platform {

namespace {

constexpr double kMaxReplaySeconds = 1e7; // nearly four months

bool ParseNumber(const std::string& field, double& out) {
    std::istringstream in(field);
    // The classic locale keeps '.' as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> out;
    // Only whitespace may follow the number: "1.5 " passes, while "1.5x" and an empty field fail.
    return in && (in >> std::ws).eof() && std::isfinite(out);
}

std::optional<ReplaySource::Row> ParseRow(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    double values[4];
    if (fields.size() != 4) {
        return std::nullopt;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (!ParseNumber(fields[i], values[i])) {
            return std::nullopt;
        }
    }
    return ReplaySource::Row{values[0], Vector3(static_cast<float>(values[1]), static_cast<float>(values[2]),
                                                static_cast<float>(values[3]))};
}

bool IsSkippable(const std::string& line, bool firstContentLine) {
    const size_t start = line.find_first_not_of(" \t\r");
    // The npos test comes first because a blank line has no character to index.
    if (start == std::string::npos || line[start] == '#') {
        return true;
    }
    // A header such as "t,x,y,z" names the columns instead of giving numbers.
    return firstContentLine && std::isalpha(static_cast<unsigned char>(line[start]));
}

} // namespace

std::optional<ReplaySource> ReplaySource::Parse(std::istream& in, std::string& error) {
    std::vector<Row> rows;
    int lineNumber = 0;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::string_view view : TextLines::Split(text)) {
        const std::string line(view);
        // Skipped lines count too, so errors give the line's position in the input.
        ++lineNumber;
        // rows stays empty until a data row is accepted, so several lines of names may precede the
        // data.
        if (IsSkippable(line, rows.empty())) {
            continue;
        }
        std::optional<Row> row = ParseRow(line);
        if (!row) {
            error =
                "line " + std::to_string(lineNumber) + ": expected t,x,y,z as four numbers, got " + Utf8::Quote(line);
            return std::nullopt;
        }
        // Checked after narrowing to float, where a large double becomes infinite.
        if (!IsPlausibleAcceleration(row->g)) {
            error = "line " + std::to_string(lineNumber) + ": x, y and z must lie within " +
                    std::to_string(static_cast<int>(kMaxPlausibleAcceleration)) + " g";
            return std::nullopt;
        }
        // A time outside the run would give a negative or endless deltaTime.
        if (row->t < 0 || row->t > kMaxReplaySeconds) {
            error = "line " + std::to_string(lineNumber) + ": t must lie between 0 and " +
                    std::to_string(static_cast<long>(kMaxReplaySeconds)) + " seconds";
            return std::nullopt;
        }
        // Equal times pass and give the later row a deltaTime of 0.
        if (!rows.empty() && row->t < rows.back().t) {
            error = "line " + std::to_string(lineNumber) + ": time goes backwards";
            return std::nullopt;
        }
        rows.push_back(*row);
    }
    return ReplaySource(std::move(rows));
}

ReplaySource::ReplaySource(std::vector<Row> rows_) : rows(std::move(rows_)) {}

void ReplaySource::Advance(double seconds, std::vector<AccelerationSample>& out) {
    now += seconds;
    // The comparison is strict, so a row exactly at now waits for the next call. With rows at 0,
    // 0.01 and 0.02, a first Advance(0.02) delivers the first two, with deltaTimes 0 and 0.01.
    while (next < rows.size() && rows[next].t < now) {
        const Row& row = rows[next++];
        // Subtracted as doubles before narrowing, since a float would lose small gaps late in a
        // long recording. The first row's gap is counted from 0.
        out.push_back({row.g, static_cast<float>(row.t - previousT)});
        previousT = row.t;
    }
}

} // namespace Platform
