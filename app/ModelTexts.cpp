/*
 * Lends the model translated texts through one shared adapter, built on first use and valid until
 * the program exits.
 */
#include "app/ModelTexts.h"

#include "translations/Language.h"

namespace {

class TranslatedTexts final : public Translation {
public:
    std::string operator()(const char* context, const char* source) const override
    {
        return translated(context, source).toStdString();
    }
};

} // namespace

const Translation& ModelTexts()
{
    static const TranslatedTexts texts;
    return texts;
}
