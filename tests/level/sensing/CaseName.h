#pragma once

#include <gtest/gtest.h>

#include <string>

// Names a parameterised test after its case's `name` field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};
