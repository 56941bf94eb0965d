// Which many-blocks kernel runs: the AVX2 one where the processor has AVX2,
// else the portable one. The environment variable KRYVOX_DES_KERNEL, read
// once, chooses: "portable" forces the portable kernel, "avx2" (or nothing)
// takes AVX2 when the processor has it.
#ifndef TRICIPH_DES_KERNEL_H
#define TRICIPH_DES_KERNEL_H

namespace triciph {

enum class DesKernel { kPortable, kAvx2 };

// The kernel in use for this run.
DesKernel ActiveDesKernel();
// Whether this build and processor could run the AVX2 kernel at all.
bool Avx2KernelAvailable();

}  // namespace triciph

#endif
