// The economy, event and account operations that economy_operations_test covers, so that the
// catalogue-wide check of every operation counts them.
#pragma once

#include <string>
#include <vector>

namespace kittest {

const std::vector<std::string>& economyOperationNames();

}  // namespace kittest
