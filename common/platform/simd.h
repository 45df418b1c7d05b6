// Vector code is chosen when the program starts, so one build runs on every processor.
#pragma once

/// Put before a function of plain loops: the compiler vectorises it once for each level of the instruction set.
/// What it calls must be inlined to gain too. It cannot be a virtual function.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define OV_VECTORIZED __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define OV_VECTORIZED
#endif
