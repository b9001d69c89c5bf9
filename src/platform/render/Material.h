#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

struct SpriteDraw;

// How a renderer draws its sprite: float properties addressed by ids computed from their
// names, read by an optional shader that draws through the canvas. Without a shader the
// sprite is drawn plainly. Copies are independent, so each renderer owns its own properties.
class Material {
public:
    // Draws the sprite; may clip or draw several times, and calls draw.DrawImage() for the image.
    using Shader = std::function<void(const SpriteDraw& draw, const Material& material)>;

    // The same id for the same name for the whole run, never the same for two names.
    static int PropertyToId(std::string_view name);

    void SetFloat(int id, float value);
    // The value last set, or fallback when the property was never set.
    float GetFloat(int id, float fallback = 0.0f) const;
    bool HasFloat(int id) const;

    void SetShader(Shader value) {
        shader = std::move(value);
        ++revision;
    }
    const Shader& GetShader() const { return shader; }

    // Draws with the shader, or plainly without one.
    void Draw(const SpriteDraw& draw) const;
    // Counts the changes of its properties and shader, so that a renderer can tell whether it
    // draws differently.
    long Revision() const { return revision; }

private:
    std::vector<std::pair<int, float>> floats; // few properties: a flat list beats a map
    Shader shader;
    long revision = 0;
};

} // namespace Platform
