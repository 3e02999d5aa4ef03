#pragma once

#include <memory>

namespace questory {

// Source of the uniform picks made by the offline Oracle generators. The default draws
// from the system-seeded generator; tests substitute a scripted one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..bound-1; bound is at least 1.
    virtual int bounded(int bound) = 0;
};

class SystemRandomSource final : public RandomSource
{
public:
    int bounded(int bound) override;
};

std::shared_ptr<RandomSource> systemRandomSource();

} // namespace questory
