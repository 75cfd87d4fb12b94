#include "translations/Language.h"

#include <QLatin1StringView>
#include <QTranslator>

#include <memory>

namespace {

struct LanguageCode {
    Language language;
    QLatin1StringView code;
    const char* translationFile; // built in by qt_add_translations; none for the source language
};

constexpr LanguageCode LanguageCodes[] = {
    {Language::Czech, QLatin1StringView("cs"), nullptr},
    {Language::English, QLatin1StringView("en"), ":/i18n/pn-prechod_en.qm"},
};

const LanguageCode& codeOf(Language language)
{
    for (const LanguageCode& code : LanguageCodes)
        if (code.language == language)
            return code;
    return LanguageCodes[0];
}

struct LanguageInUse {
    Language language = Language::Czech;
    std::unique_ptr<QTranslator> translator;
};

LanguageInUse& inUse()
{
    static LanguageInUse state;
    return state;
}

} // namespace

Language languageFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // language[-script][-territory], or "C"
        if (const std::optional<Language> language = languageNamed(name.section(u'-', 0, 0)))
            return *language;
    }
    return Language::Czech;
}

std::optional<Language> languageNamed(QStringView code)
{
    for (const LanguageCode& known : LanguageCodes)
        if (code == known.code)
            return known.language;
    return std::nullopt;
}

void useLanguage(Language language)
{
    LanguageInUse& state = inUse();
    state.language = language;
    state.translator.reset();
    if (const char* file = codeOf(language).translationFile) {
        state.translator = std::make_unique<QTranslator>();
        if (!state.translator->load(QString::fromLatin1(file)))
            qFatal("The translation %s is missing from the program.", file);
    }
}

Language languageInUse()
{
    return inUse().language;
}

QString translated(const char* context, const char* source)
{
    const QTranslator* translator = inUse().translator.get();
    const QString text = translator ? translator->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
