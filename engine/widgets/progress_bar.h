#pragma once

#include <string_view>

#include "engine/scene/sprite.h"

namespace engine {

/// A picture of which only a share is shown, placed by the centre of the whole. It starts empty.
class ProgressBar : public Sprite {
public:
    enum class From { Left, Right };

    static ProgressBar* create(std::string_view path, From from = From::Left);

    [[nodiscard]] float getPercent() const;
    /// Clamped to 0..100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    From side = From::Left;
    float shownPercent = 0;
};

}  // namespace engine
