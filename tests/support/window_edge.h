#pragma once

#include <string>
#include <vector>

namespace test_support {

/// The labels and buttons that the window's edge cuts, one line for each: what it is and where.
///
/// One counts when it is shown and not faded out, and when the part of it that is drawn, after the scroll views
/// around it have clipped it, lies partly inside the window and partly outside it. What lies wholly outside is not
/// seen at all, and is left to the tests of its screen.
[[nodiscard]] std::vector<std::string> cutByTheWindow();

}  // namespace test_support
