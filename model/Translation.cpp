/*
 * Supplies the translation that returns its source unchanged, and the filling of numbered
 * placeholders used on translated texts.
 */
#include "model/Translation.h"

#include <cstddef>

namespace {

class AsWritten final : public Translation {
public:
    std::string operator()(const char*, const char* source) const override { return source; }
};

} // namespace

const Translation& Untranslated()
{
    // Created on the first call and kept until the program ends, so callers may hold the
    // reference.
    static const AsWritten asWritten;
    return asWritten;
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A number without an argument stays as written: with one argument, %2 is copied
        // literally. Just one digit is read, so %12 means %1 followed by a 2.
        const bool placeholder = text[i] == '%' && next >= '1' && next <= '9'
            && std::size_t(next - '0') <= arguments.size();
        if (placeholder) {
            // The argument is appended without being scanned, so a %1 inside it is not replaced
            // again.
            result += arguments.begin()[next - '1'];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
