#pragma once

namespace qev {

// Decodes a tiny picture of every format the helper reads, the way a request is decoded. A
// helper's first picture of a format otherwise pays for what a process does once: the decoder's
// code read in page by page, its library calls bound, its tables and the memory allocator set
// up; a waiting helper pays it before it is asked, so that a small picture costs little more
// than its decoding.
void WarmUpDecoders();

} // namespace qev
