#pragma once

#include "platform/core/DateTime.h"
#include "records/MeasureRecord.h"

#include <string>
#include <string_view>
#include <vector>

// Readings as they leave the app: a CSV file for spreadsheets and a line of text for messages.
namespace RecordExport {

// The CSV's columns, in order.
inline constexpr std::string_view CsvHeader =
    "date,vertical_deg,horizontal_deg,center_deg,vertical,horizontal,center,unit,note,held";

// Every record as one CSV row under CsvHeader, in the given order (RFC 4180: CRLF line ends,
// fields quoted where they hold a comma, a quote or a line break), UTF-8 with a byte order mark
// so spreadsheets read it as such. The date is local ISO 8601 ("2026-03-05T09:07"); the _deg
// columns are the stored angles with their sign (empty where one is not a number); vertical,
// horizontal and center are the readouts as the record's card shows them, unit their sign. A
// note that a spreadsheet would take for a formula (a leading =, +, -, @, tab or CR) is prefixed
// with an apostrophe.
std::string ToCsv(const std::vector<MeasureRecordRef>& records);

// "15.0° · 0.0° · 15.0° — 5/3/2026 9:07 — Kitchen shelf": the three readouts as on the card
// with the unit's sign, the date and the note on one line (its line breaks as spaces); without
// the last part when there is no note.
std::string ShareLine(const MeasureRecord& record);

// "spirit-level-readings-2026-12-25.csv": a file name with the date, for extension ("csv").
std::string FileName(const Platform::DateTime& now, std::string_view extension);

} // namespace RecordExport
