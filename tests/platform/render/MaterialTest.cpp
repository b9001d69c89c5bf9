/*
 * Checks that a property name maps to one stable id, that a material stores floats under such ids,
 * and that renderers given the same material do not share later changes. TopPropId is obtained
 * during static initialisation and used by every test, so an id made before main has to keep
 * working.
 */
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// Ids asked for while other files initialise, as static class members do.
const int TopPropId = Material::PropertyToId("_Top");

TEST(MaterialTest, PropertyIdsAreStablePerNameAndDistinct) {
    EXPECT_EQ(Material::PropertyToId("_Top"), TopPropId);
    const int bottom = Material::PropertyToId("_Bottom");
    EXPECT_NE(bottom, TopPropId);
    EXPECT_EQ(Material::PropertyToId(std::string("_Bottom")), bottom);
    EXPECT_NE(Material::PropertyToId("_top"), TopPropId); // names are case-sensitive
}

TEST(MaterialTest, FloatsReadBackWithAFallbackForUnsetOnes) {
    Material material;
    const int bottom = Material::PropertyToId("_Bottom");
    EXPECT_FALSE(material.HasFloat(TopPropId));
    EXPECT_EQ(material.GetFloat(TopPropId), 0.0f);
    EXPECT_EQ(material.GetFloat(TopPropId, 1.0f), 1.0f);
    material.SetFloat(TopPropId, 0.75f);
    material.SetFloat(bottom, 0.1f);
    // Overwrites the first value after another property was set: the last value counts, and the
    // other property keeps its own.
    material.SetFloat(TopPropId, 0.5f);
    EXPECT_TRUE(material.HasFloat(TopPropId));
    EXPECT_EQ(material.GetFloat(TopPropId, 1.0f), 0.5f);
    EXPECT_EQ(material.GetFloat(bottom), 0.1f);
}

TEST(MaterialTest, EachRendererOwnsItsProperties) {
    Material shared;
    shared.SetFloat(TopPropId, 1.0f);
    SpriteRenderer a;
    SpriteRenderer b;
    a.SetMaterial(shared);
    b.SetMaterial(shared);
    // Written through one renderer after both were given the material, so a shared copy would show
    // 0.25 in all three.
    a.GetMaterial().SetFloat(TopPropId, 0.25f);
    EXPECT_EQ(a.GetMaterial().GetFloat(TopPropId), 0.25f);
    EXPECT_EQ(b.GetMaterial().GetFloat(TopPropId), 1.0f);
    EXPECT_EQ(shared.GetFloat(TopPropId), 1.0f);
}

} // namespace
} // namespace Platform
