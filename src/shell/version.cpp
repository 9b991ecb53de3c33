#include "shell/version.h"

namespace lisdor {

int ArgumentCount = 0;

}  // namespace lisdor
