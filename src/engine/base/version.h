// The version that every Pipfort program reports.
#pragma once

namespace pipfort {

const char* Version();

}  // namespace pipfort
