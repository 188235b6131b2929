// The heap on huge pages.
#pragma once

#include <string>
#include <string_view>

class QProcess;

namespace pipfort {

// A frame reads hundreds of small objects from all over the heap, and on pages of 4 KiB the processor spends
// much of that walking its page tables. The C library puts its heap on huge pages only when the environment
// that a program starts with asks for them, so whoever starts one of the programs asks: `./play`, and the
// bench and the tests for the programs that they start. An environment that says either way already is left
// as it is (`GLIBC_TUNABLES=glibc.malloc.hugetlb=0` keeps pages small).

// The C library's tunables as given, with huge pages asked for unless they name that tunable already.
std::string TunablesWithLargePages(std::string_view given);

// Gives the process, before it starts, this program's environment with huge pages asked for.
void AskForLargePages(QProcess& process);

}  // namespace pipfort
