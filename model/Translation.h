#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The model's texts are written in the program's own language, Czech (UTF-8),
// and reach the user through a translation, which the window gives from Qt's
// translations. Each text is filed under a context, the group of texts it
// belongs to.
class Translation {
public:
    virtual ~Translation() = default;
    virtual std::string operator()(const char* context, const char* source) const = 0;
};

// Every text as it is written: Czech.
const Translation& Untranslated();

// The text with %1, %2, ... replaced by the arguments in that order.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
