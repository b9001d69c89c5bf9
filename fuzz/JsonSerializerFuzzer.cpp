/*
 * Reads the input as JSON into a small list type, and writes and rereads whatever was accepted.
 * The two structs give the serializer numbers, text, an enum, a flag and nested arrays to handle,
 * each naming its JSON keys through Fields. Input that is refused passes without a check.
 */
#include "FuzzSupport.h"

#include "platform/json/JsonSerializer.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Platform;

namespace {

enum class Unit { A, B, C };

struct Item {
    float value = 0;
    int count = 0;
    int64_t wide = 0;
    uint64_t unsignedWide = 0;
    std::string text;
    Unit unit = Unit::A;
    bool flag = false;
    // Pairs each JSON key with the member it fills; a member left out here would be neither read
    // nor written.
    static constexpr auto Fields() {
        return std::tuple{JsonField{"value", &Item::value}, JsonField{"count", &Item::count},
                          JsonField{"wide", &Item::wide},   JsonField{"unsignedWide", &Item::unsignedWide},
                          JsonField{"text", &Item::text},   JsonField{"unit", &Item::unit},
                          JsonField{"flag", &Item::flag}};
    }
};

struct List {
    int version = 1;
    std::vector<Item> items;
    std::vector<float> numbers;
    static constexpr auto Fields() {
        return std::tuple{JsonField{"version", &List::version}, JsonField{"items", &List::items},
                          JsonField{"numbers", &List::numbers}};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    // The view has a length but no closing NUL, so the reader must stop at size.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = JsonSerializer::Deserialize<List>(text, "fuzz");
    if (list) {
        // What was read writes out and reads back.
        const std::string again = JsonSerializer::Serialize(*list);
        Fuzz::Check(JsonSerializer::Deserialize<List>(again, "fuzz again").has_value(), "a written list reads back");
    }
    return 0;
}
