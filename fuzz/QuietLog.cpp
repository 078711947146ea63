// Linked into every fuzz target: the targets feed the readers millions of bad inputs, and each
// would leave its warning in the developer log (gigabytes in a long run), so the log is silent.
#include "platform/base/Log.hpp"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::setSilent(true);
    return 0;
}
