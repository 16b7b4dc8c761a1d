#pragma once

#include "game/body/product_body.h"

namespace game {

/// An effect: a body that plays one quick pass and removes itself.
class OneTimeAnimation : public ProductBody {
public:
    /// From the folder under Animal/, whatever the id.
    static OneTimeAnimation* create(int id, int level, bool walks);
    static OneTimeAnimation* create(int id, int level, bool walks, std::string folder);

    void startNewAnimation(int sequence) override;
    void callNextSequence() override;
};

}  // namespace game
