// Runs the probes and prints their figures beside the targets, as a Markdown table.
#pragma once

#include <string>

namespace pipfort::bench {

// "logic, frame, ..."
std::string SectionNames();
// One section, or all of them for an empty name. A missed target is a result, not a failure.
void PrintReport(const std::string& only);

}  // namespace pipfort::bench
