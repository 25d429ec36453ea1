#pragma once
// Raster code may leave the upper halves of the vector registers in use. On some
// x86-64 processors every later SSE instruction of the model code then pays for
// it, and a frame's physics runs several times slower after a frame's painting.
// The drawing layer calls this where painting hands back to model code.
namespace qm {

// Clears the upper vector state where the processor has one (vzeroupper); a
// no-op elsewhere.
void ClearUpperVectorState();

} // namespace qm
