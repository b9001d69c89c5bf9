/*
 * Holds a material's float properties in a flat list searched by id, and draws a sprite through
 * the optional shader. Changes to the properties raise a revision counter that others can compare.
 */
#include "platform/render/Material.h"

#include "platform/render/SpriteDraw.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Platform {

int Material::PropertyToId(std::string_view name) {
    // Local so that ids asked for during static initialisation of other files are safe.
    static std::unordered_map<std::string, int> ids;
    // Ids count up from 1 in the order names are first asked for, so they depend on that order and
    // should not be stored between runs.
    const auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

void Material::SetFloat(int id, float value) {
    const auto it = std::find_if(floats.begin(), floats.end(), [id](const auto& p) { return p.first == id; });
    if (it == floats.end()) {
        floats.emplace_back(id, value);
        // A first set counts as a change even if the value equals the fallback a reader was using.
        ++revision;
    } else if (it->second != value) {
        it->second = value;
        ++revision;
    }
}

float Material::GetFloat(int id, float fallback) const {
    const auto it = std::find_if(floats.begin(), floats.end(), [id](const auto& p) { return p.first == id; });
    return it != floats.end() ? it->second : fallback;
}

bool Material::HasFloat(int id) const {
    return std::any_of(floats.begin(), floats.end(), [id](const auto& p) { return p.first == id; });
}

void Material::Draw(const SpriteDraw& draw) const {
    if (shader) {
        shader(draw, *this);
    } else {
        draw.DrawImage();
    }
}

} // namespace Platform
