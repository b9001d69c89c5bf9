#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// Screens of the phones, tablets and monitors people have, each in a language, for tests that
// lay the app out on every one.
struct Shape {
    const char* name;
    int width, height;
    float dpi;
};

struct ShapeAndLanguage {
    Shape shape;
    const char* language;
};

inline void PrintTo(const ShapeAndLanguage& c, std::ostream* out) { *out << c.shape.name << c.language; }

// Every shape in every language.
inline std::vector<ShapeAndLanguage> ShapesInLanguages(std::initializer_list<Shape> shapes,
                                                       std::initializer_list<const char*> languages) {
    std::vector<ShapeAndLanguage> cases;
    for (const Shape& shape : shapes) {
        for (const char* language : languages) {
            cases.push_back({shape, language});
        }
    }
    return cases;
}

// Names a case after its shape and language: "Phone720x1280_ptBR".
inline std::string ShapeAndLanguageName(const ::testing::TestParamInfo<ShapeAndLanguage>& param) {
    std::string language = param.param.language;
    std::erase(language, '-');
    return std::string(param.param.shape.name) + "_" + language;
}
