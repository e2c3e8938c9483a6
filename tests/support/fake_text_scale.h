#pragma once

#include "platform/text_scale.h"

namespace tavelko::test {

// A desktop whose text size the test names.
class FakeTextScale final : public TextScalePort {
public:
    explicit FakeTextScale(qreal scale = 1.0) : scale(scale) {}
    qreal textScale() override {
        ++reads;
        return scale;
    }

    qreal scale;
    int reads = 0;
};

}  // namespace tavelko::test
