#pragma once

// QEV_ADDRESS_SANITIZER is defined in a build with AddressSanitizer, which reserves terabytes of
// address space for its shadow memory (so no address-space limit can be set) and runs about
// three times slower. GCC says so by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define QEV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QEV_ADDRESS_SANITIZER 1
#endif
#endif
