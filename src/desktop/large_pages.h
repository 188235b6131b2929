// The heap on huge pages.
#pragma once

namespace pipfort {

// A frame reads hundreds of small objects from all over the heap, and on pages of 4 KiB the processor spends
// much of that walking its page tables. The C library puts its heap on huge pages only when asked before the
// program starts, so a program that was started without asking starts itself once more, asking. Call it first
// thing in main. Whatever the program starts inherits the wish. It does nothing:
// - off Linux, and under the address sanitizer, which has a heap of its own;
// - when the environment already says either way (`GLIBC_TUNABLES=glibc.malloc.hugetlb=0` keeps pages small);
// - for a program with more rights than its user, whose tunables the C library drops;
// - when the restart fails.
void RestartOnLargePages(char** argv);

}  // namespace pipfort
