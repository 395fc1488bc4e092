#pragma once
// The settings reader and writer checked on one input of any bytes: the first
// two bytes give the lengths (mod 8) of a section and a key name that follow,
// the rest is the file.

#include <string>
#include <string_view>

// Empty when every check holds, else what went wrong.
std::string checkProfileInput(std::string_view input);
