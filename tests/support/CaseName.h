#pragma once

#include <gtest/gtest.h>

#include <string>

namespace rechnomat::test {

// Names a parameterised case after its table row's `name`.
struct CaseName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

}  // namespace rechnomat::test
