#include "common/math/vectorstate.h"

namespace qm {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Built for AVX alone, and only called where the processor has it, so the
// programs still run on any x86-64 processor.
__attribute__((target("avx"))) void ZeroUpper() { __builtin_ia32_vzeroupper(); }

bool HasAvx()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

} // namespace

void ClearUpperVectorState()
{
    if (HasAvx())
        ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace qm
