#pragma once

#include "platform/sensors/AccelerometerSource.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A recorded sensor stream: rows "t,x,y,z" (t in seconds from the start, x, y, z in g).
// Each row is delivered in the frame in which its time falls, with deltaTime the gap to the
// previous row.
class ReplaySource final : public AccelerometerSource {
public:
    struct Row {
        double t;
        Vector3 g;
    };

    // Reads a recording; on a malformed line returns nothing and sets error to a message that
    // names the line. Blank lines, '#' comments and a header row of names are skipped.
    static std::optional<ReplaySource> Parse(std::istream& in, std::string& error);

    explicit ReplaySource(std::vector<Row> rows);
    void Advance(double seconds, std::vector<AccelerationSample>& out) override;
    const std::vector<Row>& Rows() const { return rows; }

private:
    std::vector<Row> rows;
    size_t next = 0;
    double now = 0.0;
    double previousT = 0.0;
};

} // namespace Platform
