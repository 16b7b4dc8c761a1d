#include "engine/widgets/progress_bar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

}  // namespace

ProgressBar* ProgressBar::create(std::string_view path, From from) {
    auto* bar = make<ProgressBar>();
    bar->resetPicture(path);
    bar->side = from;
    return bar;
}

float ProgressBar::getPercent() const {
    return shownPercent;
}

void ProgressBar::setPercent(float percent) {
    // Written so that 0 out of 0, which is not a number, gives an empty bar.
    shownPercent = percent > 0 ? std::min(percent, kFull) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    const float share = shownPercent / kFull;
    const float start = side == From::Left ? 0 : 1 - share;
    if (share > 0) drawStrip(renderer, toWorld, start, start + share);
}

}  // namespace engine
