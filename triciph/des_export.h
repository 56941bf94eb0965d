// Marks the block service's entry points as the shared library's exports;
// everything else is built hidden.
#ifndef TRICIPH_DES_EXPORT_H
#define TRICIPH_DES_EXPORT_H

#define TRICIPH_EXPORT extern "C" __attribute__((visibility("default")))

#endif
